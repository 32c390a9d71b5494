/*
 * Implements the preview dialog over a prepared report that it only references, so the report, the
 * report object, the export presets and the localisation must outlive it. The page spin box drives
 * the view: the navigation buttons set its value, and both its valueChanged and the zoom combo
 * call ZobrazStranu, which renders the page to an image under SPrubehem. Tisk and ExportPdf also
 * draw under SPrubehem and treat EPrerusenaSestava as a quiet stop. Zoom and window geometry are
 * read from the report's settings file in the constructor and written back in done.
 */
#include "report/qt/nahled.h"

#include "report/qt/prubeh.h"
#include "report/qt/spolecne.h"
#include "ui_nahled.h"

#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

namespace report::qt {

namespace {

const char *const c_sekce = "Nahled";

double Zvetseni(const QString &text)
{
    // Turns a combo text like "150 %" into 1.5; a text that is no number gives 0.
    return QString(text).remove('%').trimmed().toDouble() / 100.0;
}

} // namespace

TNahled::TNahled(const TPripravenaSestava &pripravena, const TSestava &sestava,
                 const TExportPdf &exportPdf, const TLokalizace &lokalizace, QWidget *rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::Nahled>()), pripravena_(pripravena),
      sestava_(sestava), exportPdf_(exportPdf), lokalizace_(lokalizace)
{
    ui_->setupUi(this);
    PrelozFormular(*this, "Nahled", lokalizace_);
    setWindowTitle(lokalizace_.Text("Nahled.Titulek") + " - "
                   + QString::fromStdString(pripravena_.Nazev));
    const int pocet = int(pripravena_.Strany.size());
    // The maximum stays at least 1 even without pages; ZobrazStranu then clears the image.
    ui_->SE_Strana->setMaximum(std::max(pocet, 1));
    // For 12 pages, "z %1" becomes "z 12".
    ui_->La_PocetStran->setText(lokalizace_.Text("Nahled.La_PocetStran").arg(pocet));

    const std::string &ini = sestava_.SouborNastaveni();
    // The saved zoom is looked up by its text; a text no longer in the list falls back to the
    // third entry.
    const int zvetseni = ui_->CBox_Zvetseni->findText(
        CtiNastaveni(ini, c_sekce, "Zvetseni", "100 %"));
    ui_->CBox_Zvetseni->setCurrentIndex(zvetseni >= 0 ? zvetseni : 2);
    const QByteArray geometrie =
        QByteArray::fromBase64(CtiNastaveni(ini, c_sekce, "Geometrie", {}).toLatin1());
    // The geometry is stored as Base64 text; an empty or missing value leaves the form's own size.
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);

    connect(ui_->Tl_Prvni, &QPushButton::clicked, this, [this] { ui_->SE_Strana->setValue(1); });
    connect(ui_->Tl_Predchozi, &QPushButton::clicked, this,
            [this] { ui_->SE_Strana->setValue(ui_->SE_Strana->value() - 1); });
    connect(ui_->Tl_Dalsi, &QPushButton::clicked, this,
            [this] { ui_->SE_Strana->setValue(ui_->SE_Strana->value() + 1); });
    connect(ui_->Tl_Posledni, &QPushButton::clicked, this,
            [this] { ui_->SE_Strana->setValue(ui_->SE_Strana->maximum()); });
    connect(ui_->SE_Strana, &QSpinBox::valueChanged, this, &TNahled::ZobrazStranu);
    ui_->SE_Strana->installEventFilter(this);
    connect(ui_->CBox_Zvetseni, &QComboBox::currentIndexChanged, this, &TNahled::ZobrazStranu);
    connect(ui_->Tl_Tisk, &QPushButton::clicked, this, &TNahled::Tisk);
    connect(ui_->Tl_ExportPdf, &QPushButton::clicked, this, &TNahled::ExportPdf);
    connect(ui_->Tl_Zavrit, &QPushButton::clicked, this, &QDialog::accept);
    // The spin box starts at its value without a change signal, so the first page is shown
    // explicitly.
    ZobrazStranu();
}

TNahled::~TNahled() = default;

void TNahled::ZobrazStranu()
{
    // Zero-based index; the spin box counts from 1.
    const int i = ui_->SE_Strana->value() - 1;
    ui_->Tl_Prvni->setEnabled(i > 0);
    ui_->Tl_Predchozi->setEnabled(i > 0);
    ui_->Tl_Dalsi->setEnabled(i + 1 < int(pripravena_.Strany.size()));
    ui_->Tl_Posledni->setEnabled(i + 1 < int(pripravena_.Strany.size()));
    // Reached when there are no pages: value 1 gives index 0, but the list is empty.
    if (i < 0 || i >= int(pripravena_.Strany.size())) {
        ui_->La_Obraz->clear();
        return;
    }
    const TStrana &strana = pripravena_.Strany[std::size_t(i)];
    const double zvetseni = Zvetseni(ui_->CBox_Zvetseni->currentText());
    QImage obraz;
    try {
        // Rendering may show the progress window; Storno there throws EPrerusenaSestava out of
        // SPrubehem.
        SPrubehem([&](const TPrubeh &prubeh) { obraz = ObrazStrany(strana, zvetseni, prubeh); },
                  lokalizace_, this);
    } catch (const EPrerusenaSestava &) {
        ui_->La_Obraz->clear();   // stopped: the page stays empty until it is shown again
        return;
    }
    ui_->La_Obraz->setPixmap(QPixmap::fromImage(obraz));
}

void TNahled::Tisk()
{
    // Without pages there is nothing to print, and no message is shown.
    if (pripravena_.Strany.empty())
        return;
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setDocName(QString::fromStdString(pripravena_.Nazev));
    const TStrana &prvni = pripravena_.Strany.front();
    // The page size is given upright, smaller side first, and the orientation is taken from the
    // first page: 297 × 210 mm gives a 210 × 297 size in landscape. Every printed page uses this
    // layout.
    tiskarna.setPageLayout(QPageLayout(
        QPageSize(QSizeF(std::min(prvni.SirkaMm, prvni.VyskaMm), std::max(prvni.SirkaMm, prvni.VyskaMm)),
                      QPageSize::Millimeter),
        prvni.SirkaMm > prvni.VyskaMm ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0)));
    // Full page with zero margins, so the page's millimetre coordinates are measured from the
    // paper's corner.
    tiskarna.setFullPage(true);
    tiskarna.setFromTo(1, int(pripravena_.Strany.size()));
    // Goes through the hook, so tests can answer the dialog.
    if (!RozhraniSestavy().DialogTisku(tiskarna, this))
        return;
    int od = 1;
    int po = int(pripravena_.Strany.size());
    // A page range is clipped to the report: from 3 to 9 on a 5-page report prints 3 to 5. The
    // current page prints the page shown; any other choice prints all.
    if (tiskarna.printRange() == QPrinter::PageRange && tiskarna.fromPage() > 0) {
        od = std::max(1, tiskarna.fromPage());
        po = std::min(po, tiskarna.toPage());
    } else if (tiskarna.printRange() == QPrinter::CurrentPage) {
        od = po = ui_->SE_Strana->value();
    }
    bool zacato = false;
    try {
        SPrubehem(
            [&](const TPrubeh &prubeh) {
                QPainter painter;
                // A printer that cannot start painting leaves zacato false, which is reported
                // after SPrubehem has returned.
                zacato = painter.begin(&tiskarna);
                if (!zacato)
                    return;
                try {
                    for (int s = od; s <= po; ++s) {
                        if (s > od)
                            tiskarna.newPage();
                        // Drawn at the printer's resolution so that millimetres map onto its dots.
                        VykresliStranu(painter, pripravena_.Strany[std::size_t(s - 1)],
                                       tiskarna.resolution(), prubeh);
                    }
                } catch (const EPrerusenaSestava &) {
                    // Asks the printer to drop the job; where it cannot (a PDF file), the
                    // pages drawn so far are kept.
                    tiskarna.abort();
                    // Rethrown so that SPrubehem closes its progress window and the outer catch
                    // ends quietly.
                    throw;
                }
            },
            lokalizace_, this);
    } catch (const EPrerusenaSestava &) {
        return;
    }
    if (!zacato)
        QMessageBox::warning(this, windowTitle(), lokalizace_.Text("Tisk.Chyba"));
}

void TNahled::ExportPdf()
{
    const std::string &ini = sestava_.SouborNastaveni();
    const QString slozka = CtiNastaveni(ini, "Export", "Slozka", {});
    TDialogUlozeni d;
    d.Titulek = lokalizace_.Text("Export.Titulek");
    const QString nazev = QString::fromStdString(exportPdf_.VychoziNazevSouboru) + ".pdf";
    // The preset name with ".pdf" goes into the last folder used; without a saved folder it is the
    // bare name.
    d.Soubor = slozka.isEmpty() ? nazev : slozka + "/" + nazev;
    d.Filtr = lokalizace_.Text("Export.Filtr");
    d.Pripona = "pdf";
    d.DotazNaPrepsani = exportPdf_.DotazNaPrepsani;
    const QString soubor = RozhraniSestavy().UlozitSoubor(d, this);
    if (soubor.isEmpty())
        return;
    // The optional check tells the user why by itself, so the export just returns.
    if (exportPdf_.OdmitnoutSoubor && exportPdf_.OdmitnoutSoubor(soubor.toStdString()))
        return;
    try {
        SPrubehem(
            [&](const TPrubeh &prubeh) {
                UlozPdf(pripravena_, soubor.toStdString(), exportPdf_.Vlastnosti(), prubeh);
            },
            lokalizace_, this);
    } catch (const EPrerusenaSestava &) {
        return;   // stopped: an existing file stays as it was
    } catch (const EChybaSestavy &e) {
        // A failed export shows the localised message followed by the exception's text.
        QMessageBox::warning(this, d.Titulek,
                             lokalizace_.Text("Export.Chyba") + "\n\n" + QString::fromUtf8(e.what()));
        return;
    }
    // The folder is remembered only after a successful export.
    ZapisNastaveni(ini, "Export", "Slozka", QFileInfo(soubor).absolutePath());
}

// Enter in the page field goes to the typed page and stays there, instead of pressing the
// default button "Zavřít".
bool TNahled::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == ui_->SE_Strana && udalost->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // interpretText commits the typed number, which fires valueChanged and shows that
            // page; selectAll lets the next number be typed over it, and returning true keeps the
            // key from the dialog.
            ui_->SE_Strana->interpretText();
            ui_->SE_Strana->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TNahled::done(int vysledek)
{
    const std::string &ini = sestava_.SouborNastaveni();
    // Reached however the dialog closes, since accept and reject both end in done.
    ZapisNastaveni(ini, c_sekce, "Zvetseni", ui_->CBox_Zvetseni->currentText());
    ZapisNastaveni(ini, c_sekce, "Geometrie", QString::fromLatin1(saveGeometry().toBase64()));
    QDialog::done(vysledek);
}

} // namespace report::qt
