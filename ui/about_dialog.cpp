#include "ui/about_dialog.h"

#include "lexivane/version.h"
#include "ui/accessible_names.h"
#include "ui/interface_texts.h"
#include "ui/platform/interface_font.h"
#include "ui/platform/messages.h"
#include "ui/web_links.h"

#include <QShowEvent>

#include <algorithm>

namespace lexivane {
namespace {

// The version as one number, the minor and the patch as its first three decimals: 0.6.1 is 0.601.
static_assert(ProgramVersionMinor < 10 && ProgramVersionPatch < 100,
              "the About line gives the minor version one digit and the patch two");
constexpr double VersionNumber =
    ProgramVersionMajor + (ProgramVersionMinor * 100 + ProgramVersionPatch) / 1000.0;
constexpr char VersionDate[] = "2002/09/20";

} // namespace

TfrmAbout::TfrmAbout(Dialogs& dialogs, QWidget* owner, const QLocale& locale)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dialogs_(dialogs),
      locale_(locale)
{
    setupUi(this);
    setFont(interfaceFont());
    QFont nameFont = interfaceFont();
    nameFont.setPixelSize(27);
    nameFont.setBold(true);
    Label1->setFont(nameFont);
    setFixedSize(311, 360);

    const QString contact = QString::fromLatin1(ContactAddress);
    Label5->setText(contact);
    Label5->setToolTip(QStringLiteral("mailto:") + contact);
    // Label6 fits itself to the address, from its designed left and top edges.
    Label6->setText(QString::fromLatin1(WebPageAddress));
    Label6->adjustSize();

    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    bindGuarded(dialogs_, this, Label5, &LinkLabel::clicked, &TfrmAbout::Label5Click);
    bindGuarded(dialogs_, this, Label6, &LinkLabel::clicked, &TfrmAbout::Label6Click);
    FormCreate(this);
}

void TfrmAbout::FormCreate(QObject*)
{
    // The system's decimal separator, but the digits as they are.
    QString version =
        QString::number(VersionNumber, 'g', 15).replace(QLatin1Char('.'), locale_.decimalPoint());
    if (version.size() > 1 && version[1] == QLatin1Char(','))
        version[1] = QLatin1Char('.');
    Label2->setText(
        QStringLiteral("Version %1 Multilanguage (%2)").arg(version, QString::fromLatin1(VersionDate)));
}

void TfrmAbout::FormShow(QObject*)
{
    memEN->setVisible(English);
    memDE->setVisible(!English);
    Label4->setText(LangText(8));
    cmdClose->setText(LangText(9));
    Label6->setToolTip(LangText(7));
    nameControls(*this);
}

void TfrmAbout::Label5Click(QObject*)
{
    openLinkOrShowIt(dialogs_, this, contactLink());
}

void TfrmAbout::Label6Click(QObject*)
{
    openLinkOrShowIt(dialogs_, this, webPageLink());
}

void TfrmAbout::showModally()
{
    if (!placed_) {
        placeOverOwner();
        placed_ = true;
    }
    dialogs_.runModal(*this);
}

// Once moved, Qt leaves a dialog where it stands (also where the user dragged it) when it is
// shown again, rather than centring it anew.
void TfrmAbout::placeOverOwner()
{
    const QWidget* owner = parentWidget();
    if (owner == nullptr)
        return;
    const QRect area = owner->frameGeometry();
    move(std::max(0, area.x() + (area.width() - width()) / 2),
         std::max(0, area.y() + (area.height() - height()) / 2));
}

// Runs before the dialog appears on screen, at each showing.
void TfrmAbout::showEvent(QShowEvent* event)
{
    runGuarded(dialogs_, this, [this] { FormShow(this); });
    QDialog::showEvent(event);
}

} // namespace lexivane
