#pragma once

// Tests only: the steps the window tests of files of tables share: a file's bytes for a
// comparison, the picker's items, and the user's pick of a table.

#include "testing/test_sa_bytes.h"
#include "testing/test_table_bytes.h"
#include "ui/main_window.h"

#include <QByteArray>
#include <QComboBox>
#include <QStringList>

#include <string>
#include <vector>

namespace lexivane::testing {

inline QByteArray QBytesOf(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes of a file of these tables, as a file saved is compared with.
inline QByteArray FileBytesOf(const std::vector<TableBytesSpec>& tables)
{
    return QBytesOf(TableFileBytes(tables).bytes);
}

inline QByteArray FileBytesOf(const std::vector<SaBytesSpec>& tables)
{
    return QBytesOf(SaFileBytes(tables).bytes);
}

inline QStringList PickerItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// The user's pick of table `index` in the picker.
inline void PickTable(TfrmMain& window, int index)
{
    window.cmbTable->setCurrentIndex(index);
    emit window.cmbTable->activated(index);
}

} // namespace lexivane::testing
