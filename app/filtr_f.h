#pragma once
// The filter dialog: records of the open period chosen by dates, by a text in a column and by
// the kind of movement, for the HTML listing or the records XML. The dialog checks the choice
// and hands it to its caller, who writes the output; it stays open after each output, and its
// expression history lives as long as the dialog.

#include "core/filtr.h"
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

    // The choice as the dialog holds it.
    filtr::TVolby Volby() const;

signals:
    // A checked choice and the output the user asked for.
    void VystupZvolen(const filtr::TVolby &volby, filtr::TVystup vystup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void ChBox_PouzitDatumyChange();
    void ChBox_PouzitPoleChange();
    void Tl_MesicClick();
    void Tl_FiltrClick();
    void TL_UlozitXMLClick();
    void SestavFiltr(filtr::TVystup vystup);

    std::unique_ptr<Ui::Tfiltr> ui_;
    const stav::TStav &stav_;
    QButtonGroup *pohyb_;
    // The month last chosen in the quick choice, 0 = January.
    std::int32_t VybranyMesic = 0;
};
