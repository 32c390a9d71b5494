#pragma once
// The filter dialog: records of the open period chosen by dates, by a text in a column and by
// the kind of movement, listed as HTML ("report.html", opened with the default application) or
// exported as records XML. It stays open after each output; its expression history lives as
// long as the dialog.

#include "core/stav.h"

#include <QDialog>

#include <cstdint>
#include <memory>

namespace Ui {
class Tfiltr;
}
class QButtonGroup;

class Tfiltr : public QDialog {
    Q_OBJECT

public:
    // Reads the program folder, the period and its database file from the state.
    explicit Tfiltr(const stav::TStav &stav, QWidget *parent = nullptr);
    ~Tfiltr() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void ChBox_PouzitDatumyChange();
    void ChBox_PouzitPoleChange();
    void Tl_MesicClick();
    void Tl_FiltrClick();
    void TL_UlozitXMLClick();
    // Mode 0: the HTML listing; 1: the records XML into a file that the user chooses.
    void SestavFiltr(int rezim);

    std::unique_ptr<Ui::Tfiltr> ui;
    const stav::TStav &stav_;
    QButtonGroup *pohyb_;
    // The month last chosen in the quick choice, 0 = January.
    std::int32_t VybranyMesic = 0;
};
