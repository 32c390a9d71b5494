#include "report/qt/navrhar.h"

#include "report/qt/spolecne.h"
#include "report/sablona.h"
#include "platform/zapis_souboru.h"
#include "ui_navrhar.h"

#include <QFontDatabase>
#include <QMessageBox>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <chrono>

namespace report::qt {

namespace {

const char *const c_sekce = "Navrhar";

// How long typing must pause before the preview follows the source.
constexpr int c_prodlevaNahledu = 700;

// How long the preview may prepare before it is stopped: a query that never ends must not
// take the window with it.
constexpr std::chrono::seconds c_limitNahledu(2);

// The preview's page is never drawn smaller than this, however narrow its area.
constexpr double c_nejmensiZvetseni = 0.05;

} // namespace

TNavrhar::TNavrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic)
    : QDialog(rodic), ui_(std::make_unique<Ui::Navrhar>()), sestava_(sestava),
      lokalizace_(lokalizace)
{
    ui_->setupUi(this);
    PrelozFormular(*this, "Navrhar", lokalizace_);
    setWindowTitle(lokalizace_.Text("Navrhar.Titulek").arg(QString::fromStdString(sestava_.Soubor())));
    ui_->Tab_Promenne->setHorizontalHeaderLabels(
        {lokalizace_.Text("Navrhar.Nazev"), lokalizace_.Text("Navrhar.Hodnota")});
    ui_->Ed_Zdroj->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui_->Ed_Zdroj->setPlainText(QString::fromStdString(sestava_.Zdroj()));
    ui_->Tl_Ulozit->setEnabled(!sestava_.Soubor().empty());
    // The source and the preview share the width equally (a proportion the form file cannot
    // hold): the preview draws the page's whole width, readable only with half the window.
    ui_->Rozdeleni->setSizes({1, 1});

    const auto &promenne = sestava_.Promenne();
    ui_->Tab_Promenne->setRowCount(int(promenne.size()));
    for (std::size_t i = 0; i < promenne.size(); ++i) {
        ui_->Tab_Promenne->setItem(int(i), 0,
                                   new QTableWidgetItem(QString::fromStdString(promenne[i].Nazev)));
        ui_->Tab_Promenne->setItem(int(i), 1,
                                   new QTableWidgetItem(QString::fromStdString(promenne[i].Vyraz)));
    }
    ui_->Tab_Promenne->resizeColumnToContents(0);

    const QByteArray geometrie = QByteArray::fromBase64(
        CtiNastaveni(sestava_.SouborNastaveni(), c_sekce, "Geometrie", {}).toLatin1());
    if (!geometrie.isEmpty())
        restoreGeometry(geometrie);

    casovac_.setSingleShot(true);
    casovac_.setInterval(c_prodlevaNahledu);
    connect(&casovac_, &QTimer::timeout, this, &TNavrhar::Obnov);
    connect(ui_->Ed_Zdroj, &QPlainTextEdit::textChanged, this, [this] {
        zmeneno_ = true;
        casovac_.start();
    });
    connect(ui_->Tl_Obnovit, &QPushButton::clicked, this, &TNavrhar::Obnov);
    connect(ui_->SE_Strana, &QSpinBox::valueChanged, this, &TNavrhar::ZobrazStranu);
    connect(ui_->Tl_Ulozit, &QPushButton::clicked, this, &TNavrhar::Uloz);
    connect(ui_->Tl_Zavrit, &QPushButton::clicked, this, &QDialog::reject);
    ui_->Oblast->installEventFilter(this);
    Obnov();
}

TNavrhar::~TNavrhar() = default;

// Prepares the current source with the report's variables in a report object of its own.
void TNavrhar::Obnov()
{
    casovac_.stop();
    TSestava zkouska;
    zkouska.NastavSouborDatabaze(sestava_.SouborDatabaze());
    for (const TPromenna &p : sestava_.Promenne())
        zkouska.NastavPromennou(p.Nazev, p.Vyraz);
    zkouska.NactiZTextu(ui_->Ed_Zdroj->toPlainText().toStdString(), sestava_.Soubor());
    const auto konec = std::chrono::steady_clock::now() + c_limitNahledu;
    const TPrubeh prubeh{[konec] { return std::chrono::steady_clock::now() > konec; }};
    try {
        pripravena_ = zkouska.Priprav(prubeh);
        ui_->La_Chyba->setStyleSheet({});
        ui_->La_Chyba->setText(
            lokalizace_.Text("Navrhar.Bezchyby").arg(pripravena_.Strany.size()));
    } catch (const EPrerusenaSestava &) {
        pripravena_ = {};
        ui_->La_Chyba->setStyleSheet("color: #c00000;");
        ui_->La_Chyba->setText(
            lokalizace_.Text("Navrhar.Preruseno").arg(c_limitNahledu.count()));
    } catch (const EChybaSestavy &e) {
        pripravena_ = {};
        ui_->La_Chyba->setStyleSheet("color: #c00000;");
        ui_->La_Chyba->setText(QString::fromUtf8(e.what()));
    }
    ui_->SE_Strana->setMaximum(std::max<int>(1, int(pripravena_.Strany.size())));
    ZobrazStranu();
}

void TNavrhar::ZobrazStranu()
{
    const std::size_t i = std::size_t(ui_->SE_Strana->value() - 1);
    if (i >= pripravena_.Strany.size()) {
        ui_->La_Obraz->clear();
        return;
    }
    const TStrana &strana = pripravena_.Strany[i];
    ui_->La_Obraz->setPixmap(QPixmap::fromImage(ObrazStrany(strana, ZvetseniNaSirku(strana))));
}

// The zoom at which the page's whole width fits the preview's area, beside the vertical scroll
// bar where the page is taller than the area.
double TNavrhar::ZvetseniNaSirku(const TStrana &strana) const
{
    const QScrollArea &oblast = *ui_->Oblast;
    const double sirkaStrany = strana.SirkaMm / 25.4 * 96.0;
    const double vyskaStrany = strana.VyskaMm / 25.4 * 96.0;
    const int ramecek = 2 * oblast.frameWidth();
    double sirka = oblast.width() - ramecek;
    if (sirka / sirkaStrany * vyskaStrany > oblast.height() - ramecek)
        sirka -= oblast.verticalScrollBar()->sizeHint().width();
    // A pixel less, so that rounding never brings the horizontal scroll bar.
    return std::max(c_nejmensiZvetseni, (sirka - 1) / sirkaStrany);
}

// The preview follows the area's width.
bool TNavrhar::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == ui_->Oblast && udalost->type() == QEvent::Resize)
        ZobrazStranu();
    return QDialog::eventFilter(objekt, udalost);
}

// Writes the source to the template file and loads it into the report object. A source that
// is no valid template is written only when the user confirms it.
bool TNavrhar::Uloz()
{
    const std::string zdroj = ui_->Ed_Zdroj->toPlainText().toStdString();
    try {
        NactiSablonu(zdroj, sestava_.Soubor());
    } catch (const EChybaSestavy &e) {
        if (QMessageBox::question(
                this, windowTitle(),
                lokalizace_.Text("Navrhar.Neplatna").arg(QString::fromUtf8(e.what())),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return false;
    }
    try {
        platform::ZapisSoubor(sestava_.Soubor(), zdroj);
    } catch (const platform::EChybaSouboru &e) {
        QMessageBox::warning(this, windowTitle(),
                             lokalizace_.Text("Navrhar.ChybaUlozeni").arg(QString::fromUtf8(e.what())));
        return false;
    }
    sestava_.NactiZTextu(zdroj, sestava_.Soubor());
    zmeneno_ = false;
    Obnov();
    if (ui_->La_Chyba->styleSheet().isEmpty())
        ui_->La_Chyba->setText(lokalizace_.Text("Navrhar.Ulozeno"));
    return true;
}

void TNavrhar::done(int vysledek)
{
    if (zmeneno_ && !sestava_.Soubor().empty()) {
        const auto odpoved = QMessageBox::question(
            this, windowTitle(), lokalizace_.Text("Navrhar.Zmeneno"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        if (odpoved == QMessageBox::Cancel || (odpoved == QMessageBox::Yes && !Uloz()))
            return;
    }
    ZapisNastaveni(sestava_.SouborNastaveni(), c_sekce, "Geometrie",
                   QString::fromLatin1(saveGeometry().toBase64()));
    QDialog::done(vysledek);
}

} // namespace report::qt
