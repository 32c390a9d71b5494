/*
 * Reads one code list's items from its file into a list model on the picker's first activation,
 * and shows them in the grid through a filtering proxy. Each change of the grid's current row
 * updates the "N z M" counter and the item the picker would hand back. Printable keys typed in the
 * grid are passed to the filter edit, and each change of the filter re-filters and makes the first
 * shown row current. The static Vyber runs the dialog modally and returns the item that was
 * current when it was accepted.
 */
#include "vyberpolozky_f.h"
#include "ui_vyberpolozky_f.h"

#include "formular.h"

#include "aplikace.h"

#include "app/core/ciselniky.h"
#include "platform/oddeleny_text.h"
#include "common/qt/prevody.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QShowEvent>
#include <QSortFilterProxyModel>

#include <vector>

// The list's items as read from its file, in file order; one column "Položka".
class TPolozkyCiselniku : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Nacti(std::vector<std::string> polozky)
    {
        beginResetModel();
        polozky_ = std::move(polozky);
        endResetModel();
    }
    const std::string &Polozka(int radek) const { return polozky_[std::size_t(radek)]; }

    int rowCount(const QModelIndex &rodic = {}) const override
    {
        return rodic.isValid() ? 0 : int(polozky_.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return funkce::Q(Polozka(index.row()));
    }
    QVariant headerData(int, Qt::Orientation orientace, int role) const override
    {
        if (orientace != Qt::Horizontal)
            return {};
        if (role == Qt::DisplayRole)
            return QStringLiteral("Položka");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }

private:
    std::vector<std::string> polozky_;
};

// Shows the items that hold the filter text; off while the filter is only blanks.
class TFiltrPolozek : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void NastavFiltr(const std::string &filtr)
    {
        // Every row shows while the text is swapped; the filter only comes back on, with a second
        // invalidation, for a text that ciselniky::FiltrZapnuty accepts.
        zapnuty_ = false;
        invalidateFilter();
        filtr_ = filtr;
        if (ciselniky::FiltrZapnuty(filtr_)) {
            zapnuty_ = true;
            invalidateFilter();
        }
    }

protected:
    bool filterAcceptsRow(int radek, const QModelIndex &) const override
    {
        if (!zapnuty_)
            return true;
        // The static_cast relies on the source model being the TPolozkyCiselniku that the
        // constructor sets, so a proxy row number is read straight as a source row.
        const auto *zdroj = static_cast<const TPolozkyCiselniku *>(sourceModel());
        return ciselniky::PolozkaOdpovida(zdroj->Polozka(radek), filtr_);
    }

private:
    std::string filtr_;
    bool zapnuty_ = false;
};

Tvyberpolozky::Tvyberpolozky(const std::string &adresarProgramu, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::Tvyberpolozky>()), adresarProgramu_(adresarProgramu),
      polozky_(new TPolozkyCiselniku(this)), filtr_(new TFiltrPolozek(this))
{
    ui_->setupUi(this);
    filtr_->setSourceModel(polozky_);
    ui_->DBGrid1->setModel(filtr_);
    ui_->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui_->DBGrid1->setColumnWidth(0, 400);
    ui_->Ed_Filtr->clear();

    connect(ui_->Tl_Vlozit, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->Tl_Storno, &QPushButton::clicked, this, &QDialog::reject);
    // A double click clicks "Vložit" itself, so it ends in accept just as the button does.
    connect(ui_->DBGrid1, &QTableView::doubleClicked, ui_->Tl_Vlozit, &QPushButton::click);
    formular::Prikaz(ui_->Ed_Filtr, &QLineEdit::textChanged, this, [this] { Ed_FiltrChange(); });
    connect(ui_->DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { DataSource1DataChange(); });
    // Routes the grid's key presses through this dialog's eventFilter.
    ui_->DBGrid1->installEventFilter(this);
    formular::PripravEdity(*this);
}

Tvyberpolozky::~Tvyberpolozky() = default;

std::optional<QString> Tvyberpolozky::Vyber(const std::string &adresarProgramu,
                                            const QString &nazevCiselniku, QWidget *vlastnik)
{
    Tvyberpolozky vyber(adresarProgramu, vlastnik);
    vyber.NastavNazevCiselniku(nazevCiselniku);
    vyber.setWindowTitle(nazevCiselniku);
    // A filter that hides every row leaves polozkaVybrana_ false, so an accepted picker can still
    // return nothing.
    if (vyber.exec() != QDialog::Accepted || !vyber.polozkaVybrana_)
        return std::nullopt;
    return vyber.vybranaPolozka_;
}

void Tvyberpolozky::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    aplikace::Proved([this] { FormActivate(); });
}

bool Tvyberpolozky::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui_->DBGrid1 && event->type() == QEvent::KeyPress) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        const QString text = klavesa->text();
        // Ctrl and Alt combinations, and keys with no printable text, stay with the grid.
        if (!text.isEmpty() && text.front().isPrint()
            && !(klavesa->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            ui_->Ed_Filtr->setFocus(Qt::ShortcutFocusReason);
            // The cursor goes to the end with nothing selected, so the resent key appends its
            // character to the filter instead of replacing it; returning true keeps the grid from
            // handling the same key.
            ui_->Ed_Filtr->end(false);
            QCoreApplication::sendEvent(ui_->Ed_Filtr, klavesa);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tvyberpolozky::FormActivate()
{
    // otevreno_ limits loading to the first activation, so a later activation neither rereads the
    // file nor resets the current row.
    if (!otevreno_) {
        otevreno_ = true;
        polozky_->Nacti(platform::PrvniPoleSouboru(
            ciselniky::SouborCiselniku(adresarProgramu_, nazevCiselniku_.toStdString())));
        if (filtr_->rowCount() > 0)
            ui_->DBGrid1->setCurrentIndex(filtr_->index(0, 0));
        DataSource1DataChange();
    }
    // Depends on the whole list, not on what the filter shows.
    ui_->Tl_Vlozit->setEnabled(polozky_->rowCount() > 0);
}

void Tvyberpolozky::DataSource1DataChange()
{
    const QModelIndex aktualni = ui_->DBGrid1->currentIndex();
    const QModelIndex zdroj = filtr_->mapToSource(aktualni);
    // The position is the source row, counted from one, out of all items; for example the third
    // item of 40 while the filter shows 5 gives "3 z 40", and no current row gives "0 z 40".
    const int poradi = zdroj.isValid() ? zdroj.row() + 1 : 0;
    ui_->La_Pocitadlo->setText(QStringLiteral("%1 z %2").arg(poradi).arg(polozky_->rowCount()));
    polozkaVybrana_ = zdroj.isValid();
    vybranaPolozka_ = polozkaVybrana_ ? funkce::Q(polozky_->Polozka(zdroj.row()))
                                      : QString();
}

void Tvyberpolozky::Ed_FiltrChange()
{
    filtr_->NastavFiltr(ui_->Ed_Filtr->text().toStdString());
    // Like a dataset whose filter changed, the first shown item becomes current.
    if (filtr_->rowCount() > 0)
        ui_->DBGrid1->setCurrentIndex(filtr_->index(0, 0));
    // Called directly as well, so the counter and the chosen item follow the filter even when no
    // row is left to make current.
    DataSource1DataChange();
}
