#pragma once

// A label that is clicked like a link: the About dialog's mail and web page labels.

#include <QLabel>

namespace lexivane {

class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace lexivane
