#pragma once
// The designer: the loaded template's XML source in an editor, the variables the report
// would receive, a preview of the current source refreshed while typing, and saving the
// source back to the template file.

#include "report/qt/okna.h"

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class Navrhar;
}

namespace report::qt {

class TNavrhar : public QDialog {
    Q_OBJECT
public:
    TNavrhar(TSestava &sestava, const TLokalizace &lokalizace, QWidget *rodic = nullptr);
    ~TNavrhar() override;

private:
    void Obnov();
    void ZobrazStranu();
    double ZvetseniNaSirku(const TStrana &strana) const;
    bool Uloz();
    void done(int vysledek) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

    std::unique_ptr<Ui::Navrhar> ui_;
    TSestava &sestava_;
    const TLokalizace &lokalizace_;
    TPripravenaSestava pripravena_;
    QTimer casovac_;
    bool zmeneno_ = false;
};

} // namespace report::qt
