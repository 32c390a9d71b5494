#pragma once
// The record grid of the main window as a plain table of texts: one title row, ten columns.

#include "datastore/mrizka.h"

#include <string>
#include <vector>

class TVektorovaMrizka : public databaze::TMrizka {
public:
    explicit TVektorovaMrizka(int sloupce = 10, int pevneRadky = 1)
        : m_sloupce(sloupce), m_pevne(pevneRadky), m_bunky(std::size_t(pevneRadky))
    {
        for (auto &r : m_bunky)
            r.resize(std::size_t(sloupce));
    }

    int RowCount() const override { return int(m_bunky.size()); }
    void SetRowCount(int rows) override
    {
        m_bunky.resize(std::size_t(rows), std::vector<std::string>(std::size_t(m_sloupce)));
    }
    int FixedRows() const override { return m_pevne; }
    std::string Cell(int col, int row) const
    {
        return m_bunky[std::size_t(row)][std::size_t(col)];
    }
    // Like the main window's grid, the title row keeps its texts.
    void SetCell(int col, int row, const std::string &text) override
    {
        if (row >= m_pevne)
            m_bunky[std::size_t(row)][std::size_t(col)] = text;
    }

private:
    int m_sloupce;
    int m_pevne;
    std::vector<std::vector<std::string>> m_bunky;
};
