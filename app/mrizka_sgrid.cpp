#include "mrizka_sgrid.h"

#include "datastore/databaze.h"
#include "common/qt/prevody.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <array>

namespace {

// Cell alignment of the ten columns: the empty fixed column, then Id, Datum, Číslo dokladu,
// Popis, Plátce/příjemce, Pzn. / kód, Účtovací předpis, Příjem, Výdaj.
const std::array<Qt::Alignment, databaze::SloupecMrizky(databaze::sloupec::Pocet)>
    ZarovnaniSloupcu = {
    Qt::AlignLeft,  Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignLeft,
    Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignRight,   Qt::AlignRight,
};

} // namespace

TMrizkaSGrid::TMrizkaSGrid(QTableWidget *tabulka)
    : tabulka_(tabulka)
{
}

int TMrizkaSGrid::RowCount() const
{
    return tabulka_->rowCount() + FixedRows();
}

void TMrizkaSGrid::SetRowCount(int radky)
{
    // Rows that come and go while a page is loaded are no selection by the user: the
    // selection handler would refresh the status line halfway through the load.
    const QSignalBlocker blokace(tabulka_);
    const bool bylaPrazdna = tabulka_->rowCount() == 0;
    const int radkyTabulky = radky > FixedRows() ? radky - FixedRows() : 0;
    tabulka_->setRowCount(radkyTabulky);
    if (bylaPrazdna && radkyTabulky > 0)
        tabulka_->setCurrentCell(0, databaze::SloupecMrizky(databaze::sloupec::Id));
}

void TMrizkaSGrid::SetCell(int sloupec, int radek, const std::string &text)
{
    if (radek < FixedRows() || sloupec < 0 || sloupec >= tabulka_->columnCount())
        return;
    const QString hodnota = funkce::Q(text);
    QTableWidgetItem *polozka = tabulka_->item(radek - FixedRows(), sloupec);
    if (polozka) {
        polozka->setText(hodnota);
        return;
    }
    if (hodnota.isEmpty())
        return;   // an empty cell needs no item
    polozka = new QTableWidgetItem(hodnota);
    const Qt::Alignment zarovnani = sloupec < static_cast<int>(ZarovnaniSloupcu.size())
                                        ? ZarovnaniSloupcu[sloupec]
                                        : Qt::AlignLeft;
    polozka->setTextAlignment(zarovnani | Qt::AlignVCenter);
    tabulka_->setItem(radek - FixedRows(), sloupec, polozka);
}

int TMrizkaSGrid::Row() const
{
    if (tabulka_->rowCount() == 0 || tabulka_->currentRow() < 0)
        return 0;
    return tabulka_->currentRow() + FixedRows();
}
