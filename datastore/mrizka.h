#pragma once
// A grid of texts that the page loader fills: the main window implements it over its record
// table, tests over a plain vector. Row 0 .. FixedRows()-1 are title rows, whose texts belong
// to the grid's column definitions: SetCell leaves them alone. Rows that SetRowCount removes
// go with their cells; rows it adds are empty.

#include <string>

namespace databaze {

class TMrizka {
public:
    virtual ~TMrizka() = default;

    virtual int RowCount() const = 0;
    virtual void SetRowCount(int rows) = 0;
    virtual int FixedRows() const = 0;
    virtual void SetCell(int col, int row, const std::string &text) = 0;
};

} // namespace databaze
