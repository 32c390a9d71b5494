/*
 * Lists the period files of the program folder in a two-column model, showing an order number and
 * the name. NactiSoubory fills the model. DataSource1DataChange keeps the counter, the row marker
 * and the selected name in step with the current row and with added or removed rows. Ok or a
 * double-click in the table accepts, leaving the current row's name in VybranySoubor.
 */
#include "otevrit_f.h"
#include "ui_otevrit_f.h"

#include "core/stav.h"
#include "common/qt/prevody.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>

#include <filesystem>
#include <system_error>

namespace {

// Column indexes into MDataset1, also used for the column widths.
const int SloupecId = 0;
const int SloupecSoubor = 1;

} // namespace

Totevrit::Totevrit(const std::string &adresarProgramu, QWidget *parent)
    : QDialog(parent), ui_(std::make_unique<Ui::Totevrit>()),
      MDataset1(new QStandardItemModel(0, 2, this)), adresarProgramu_(adresarProgramu)
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    connect(ui_->Tl_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    // Mouse events of a table view reach its viewport, so the double-click is watched there.
    ui_->DBGrid1->viewport()->installEventFilter(this);
    FormCreate();
}

Totevrit::~Totevrit() = default;

void Totevrit::FormCreate()
{
    MDataset1->setObjectName(QStringLiteral("MDataset1"));
    MDataset1->setHorizontalHeaderLabels({QStringLiteral("Poř."), QStringLiteral("Soubor")});
    for (int sloupec : {SloupecId, SloupecSoubor})
        MDataset1->setHeaderData(sloupec, Qt::Horizontal, int(Qt::AlignCenter),
                                 Qt::TextAlignmentRole);

    QTableView *g = ui_->DBGrid1;
    g->setModel(MDataset1);
    g->horizontalHeader()->setSectionsMovable(true);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->horizontalHeader()->setStretchLastSection(false);
    g->setColumnWidth(SloupecId, 40);
    g->setColumnWidth(SloupecSoubor, 280);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setFixedWidth(16);

    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Totevrit::DataSource1DataChange);
    connect(MDataset1, &QAbstractItemModel::rowsInserted, this, &Totevrit::DataSource1DataChange);
    connect(MDataset1, &QAbstractItemModel::rowsRemoved, this, &Totevrit::DataSource1DataChange);

    NactiSoubory();
    // Ok stays disabled when no file was found; a double-click still accepts, with an empty
    // VybranySoubor.
    ui_->Tl_OK->setEnabled(MDataset1->rowCount() > 0);
}

void Totevrit::NactiSoubory()
{
    namespace fs = std::filesystem;
    // Clearing first lets the list be loaded again without doubling its rows.
    if (MDataset1->rowCount() > 0)
        MDataset1->removeRows(0, MDataset1->rowCount());

    std::error_code chyba;
    // The error_code overloads keep an unreadable folder from throwing. The loop just ends,
    // keeping the rows read so far. u8path reads the folder name as UTF-8.
    for (fs::directory_iterator i(fs::u8path(adresarProgramu_), chyba), konec;
         !chyba && i != konec; i.increment(chyba)) {
        const std::string nazev = i->path().filename().string();
        std::error_code chybaTypu;
        // Names that JeSouborObdobi rejects and directories are skipped. If the entry's type
        // cannot be read, is_directory reports false and the entry is listed.
        if (!stav::JeSouborObdobi(nazev) || i->is_directory(chybaTypu))
            continue;
        const int radek = MDataset1->rowCount();
        // Numbers count the listed files from 1, in the order the folder yields them, which
        // directory_iterator leaves unspecified.
        QList<QStandardItem *> polozky = {
            new QStandardItem(QString::number(radek + 1) + QLatin1Char('.')),
            new QStandardItem(funkce::Q(nazev)),
        };
        for (QStandardItem *p : polozky)
            p->setTextAlignment(Qt::AlignCenter);
        MDataset1->appendRow(polozky);
        // An empty header item gives DataSource1DataChange a place to set the row marker.
        MDataset1->setVerticalHeaderItem(radek, new QStandardItem());
    }
    if (MDataset1->rowCount() > 0)
        ui_->DBGrid1->setCurrentIndex(MDataset1->index(0, SloupecId));
    DataSource1DataChange();
}

void Totevrit::DataSource1DataChange()
{
    const int pocet = MDataset1->rowCount();
    // currentIndex() may be invalid even while rows exist. Row -1 then shows "0 z N" and clears
    // the name.
    const int radek = pocet > 0 ? ui_->DBGrid1->currentIndex().row() : -1;
    if (radek < 0) {
        ui_->La_Pocitadlo->setText(QStringLiteral("%1 z %2").arg(0).arg(pocet));
        vybranySoubor_.clear();
    } else {
        ui_->La_Pocitadlo->setText(QStringLiteral("%1 z %2").arg(radek + 1).arg(pocet));
        vybranySoubor_ = MDataset1->item(radek, SloupecSoubor)->text().toStdString();
    }
    // The row indicator marks the current row.
    for (int r = 0; r < pocet; ++r)
        if (QStandardItem *ukazatel = MDataset1->verticalHeaderItem(r))
            ukazatel->setText(r == radek ? QStringLiteral("\u25B6") : QString());
}

void Totevrit::DBGrid1DblClick()
{
    accept();
}

bool Totevrit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui_->DBGrid1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        DBGrid1DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
