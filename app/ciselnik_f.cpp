/*
 * Dialog that edits one code list at a time in a plain-text memo. Picking a list first offers to
 * save unsaved changes, then loads the list's file, if it exists, and makes the memo editable.
 * Editing marks the state changed and enables Save, sorting rewrites the lines, and saving writes
 * the memo back to the path shown in the file label. The document's modified flag is the one
 * record of unsaved changes, checked by UlozitZmeny on every switch and close. Files are read as
 * UTF-8 with any line endings and written with CRLF.
 */
#include "ciselnik_f.h"
#include "ui_ciselnik_f.h"

#include "formular.h"

#include "aplikace.h"

#include "app/core/ciselniky.h"
#include "common/qt/zpravy.h"
#include "platform/oddeleny_text.h"
#include "platform/zapis_souboru.h"
#include "common/qt/prevody.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

#include <algorithm>

namespace {

// Combo box captions in the order of ciselniky::NazvySeznamu, so the selected index picks the
// matching file.
const char *const Polozky[] = {"Popis", "Plátce / příjemce", "Pzn. / kód", "Účetní předpis"};

QString NactiSoubor(const QString &cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::EChybaSouboru("Cannot open file \"" + cesta.toStdString() + "\"");
    QString text = QString::fromUtf8(f.readAll());
    // CRLF is replaced before a lone CR, so "a\r\nb" gives one line break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void ZapisSoubor(const QString &cesta, QString text)
{
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    platform::ZapisSoubor(cesta.toStdString(), text.toStdString());
}

// The memo's text as typed: its plain text would turn non-breaking spaces into spaces.
QString TextMema(const QPlainTextEdit &memo)
{
    QString text = memo.document()->toRawText();
    // toRawText separates blocks with the paragraph separator U+2029, which is turned back into
    // '\n'.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

Tciselnik::Tciselnik(const std::string &adresarProgramu, const QString &titulek, QWidget *parent)
    : QDialog(parent, formular::PevnyDialog),
      ui_(std::make_unique<Ui::Tciselnik>()), adresarProgramu_(adresarProgramu)
{
    ui_->setupUi(this);
    // The dialog keeps the size of its form and cannot be resized.
    setFixedSize(size());
    // Centred on the screen, not on the main window.
    const QRect obrazovka = screen()->availableGeometry();
    move(obrazovka.center() - rect().center());
    ui_->Tl_Setridit->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ui_->Tl_Ulozit->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->Tl_Ukoncit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    formular::Prikaz(ui_->CBox1, &QComboBox::activated, this, [this] { CBox1Select(); });
    formular::Prikaz(ui_->Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(); });
    formular::Prikaz(ui_->Tl_Setridit, &QPushButton::clicked, this, [this] { Tl_SetriditClick(); });
    formular::Prikaz(ui_->Tl_Ulozit, &QPushButton::clicked, this, [this] { Tl_UlozitClick(); });
    connect(ui_->Tl_Ukoncit, &QPushButton::clicked, this, &QDialog::close);
    FormCreate(titulek);
}

Tciselnik::~Tciselnik() = default;

void Tciselnik::FormCreate(const QString &titulek)
{
    setWindowTitle(titulek);
    ui_->Memo1->clear();
    ui_->CBox1->clear();
    for (const char *p : Polozky)
        ui_->CBox1->addItem(QString::fromUtf8(p));
    // No list is selected at start, so the memo stays empty and read-only until the user picks
    // one.
    ui_->CBox1->setCurrentIndex(-1);
    ui_->Memo1->setReadOnly(true);
    NastavNezmeneno();
    ui_->La_AktualniSoubor->clear();
    ui_->Tl_Setridit->setEnabled(false);
}

void Tciselnik::NastavNezmeneno()
{
    ui_->Memo1->document()->setModified(false);
    ui_->La_Stav->setText(QStringLiteral("Stav: původní"));
    ui_->Tl_Ulozit->setEnabled(false);
}

bool Tciselnik::UlozitZmeny()
{
    if (!ui_->Memo1->document()->isModified())
        return true;
    // Yes saves and lets the caller go on, No drops the changes and goes on, and any other answer
    // returns false so the caller stops.
    switch (funkce::Dotaz(QStringLiteral("Číselník ") + ui_->CBox1->currentText(),
                          QStringLiteral("Číselník byl změněný. Chcete změny uložit?"), 3)) {
    case funkce::OdpovedAno:
        Tl_UlozitClick();
        return true;
    case funkce::OdpovedNe:
        return true;
    default:
        return false;
    }
}

void Tciselnik::CBox1Select()
{
    const int index = ui_->CBox1->currentIndex();
    // The index is -1 when no list is selected.
    if (index < 0)
        return;
    if (!UlozitZmeny())
        return;

    {
        // Blocking signals while clearing keeps Memo1Change from marking the emptied memo as
        // changed.
        const QSignalBlocker blokace(ui_->Memo1);
        ui_->Memo1->clear();
    }
    ui_->La_AktualniSoubor->clear();
    NastavNezmeneno();
    ui_->Memo1->setReadOnly(true);
    ui_->Tl_Setridit->setEnabled(false);

    const QString cesta = funkce::Q(ciselniky::SouborCiselniku(
        adresarProgramu_, ciselniky::NazvySeznamu[std::size_t(index)]));
    // A missing file leaves the memo empty and read-only, with no path in the label and Sort
    // disabled.
    if (!QFileInfo::exists(cesta))
        return;
    const QString text = NactiSoubor(cesta);
    ui_->La_AktualniSoubor->setText(cesta);
    ui_->Memo1->setPlainText(text);
    ui_->Memo1->setReadOnly(false);
    // setPlainText fires textChanged, which marks the list changed; this resets it to unchanged
    // right after loading.
    NastavNezmeneno();
    ui_->Tl_Setridit->setEnabled(true);
}

void Tciselnik::Memo1Change()
{
    ui_->Memo1->document()->setModified(true);
    ui_->La_Stav->setText(QStringLiteral("Stav: změněný"));
    ui_->Tl_Ulozit->setEnabled(true);
}

void Tciselnik::Tl_SetriditClick()
{
    QStringList radky = TextMema(*ui_->Memo1).split(QLatin1Char('\n'));
    // A final line break ends the last line; it starts no further one.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    // QCollator compares by the locale's rules with case ignored; stable_sort keeps lines that
    // compare equal in their original order.
    QCollator razeni;
    razeni.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(radky.begin(), radky.end(),
                     [&razeni](const QString &a, const QString &b) { return razeni(a, b); });
    // The trailing line break is put back; a list with no lines becomes empty text.
    ui_->Memo1->setPlainText(radky.isEmpty() ? QString() : radky.join(QLatin1Char('\n')) + '\n');
    Memo1Change();
}

void Tciselnik::Tl_UlozitClick()
{
    // Writes to the path in the label, which is the file the list was loaded from.
    ZapisSoubor(ui_->La_AktualniSoubor->text(), TextMema(*ui_->Memo1));
    NastavNezmeneno();
}

bool Tciselnik::FormCloseQuery()
{
    return UlozitZmeny();
}

void Tciselnik::reject()
{
    bool zavrit = false;
    // If saving throws while closing, the error is shown and zavrit stays false, so the dialog
    // stays open.
    aplikace::Proved([this, &zavrit] { zavrit = FormCloseQuery(); });
    if (zavrit)
        QDialog::reject();
}

void Tciselnik::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter that reach the dialog are consumed, so QDialog never presses a default
    // button or closes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
