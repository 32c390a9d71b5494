#pragma once
// The record grid as the page loader sees it: row 0 is the title row (the table's header,
// whose titles belong to the column definitions and stay), rows from 1 on are the table's rows.

#include "datastore/mrizka.h"

class QTableWidget;

class TMrizkaSGrid : public databaze::TMrizka {
public:
    explicit TMrizkaSGrid(QTableWidget *tabulka);

    int RowCount() const override;
    // Like a string grid, the table keeps a current row while it has rows: when rows
    // appear in an empty table, the first one becomes current.
    void SetRowCount(int radky) override;
    int FixedRows() const override { return 1; }
    // The title row takes no text.
    void SetCell(int sloupec, int radek, const std::string &text) override;

    // The grid row that is current: 0 when no record row is.
    int Row() const;

private:
    QTableWidget *tabulka_;
};
