#pragma once
// The preview window: one page at a time at a chosen zoom, page navigation, printing through
// the system's print dialog and export to PDF through a save dialog. Drawing the page, the
// printout and the PDF shows the progress window once it takes a while, and Storno stops it.

#include "report/pripravena.h"
#include "report/qt/okna.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Nahled;
}

namespace report::qt {

class TNahled : public QDialog {
    Q_OBJECT
public:
    TNahled(const TPripravenaSestava &pripravena, const TSestava &sestava,
            const TExportPdf &exportPdf, const TLokalizace &lokalizace, QWidget *rodic = nullptr);
    ~TNahled() override;

private:
    void ZobrazStranu();
    void Tisk();
    void ExportPdf();
    void done(int vysledek) override;
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

    std::unique_ptr<Ui::Nahled> ui_;
    const TPripravenaSestava &pripravena_;
    const TSestava &sestava_;
    const TExportPdf &exportPdf_;
    const TLokalizace &lokalizace_;
};

} // namespace report::qt
