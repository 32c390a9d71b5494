#pragma once
// The code-list editor: one of the four lists at a time as lines of text, sorted and saved on
// the user's command; a changed list is never left without asking.

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class Tciselnik;
}

class Tciselnik : public QDialog {
    Q_OBJECT

public:
    // AdresarProgramu is the program folder, ending with a separator; Titulek the caption of
    // the command that opens the editor.
    Tciselnik(const std::string &adresarProgramu, const QString &titulek, QWidget *parent);
    ~Tciselnik() override;

    // Every way of closing (Ukončit, the close box, Esc) asks about a changed list first.
    void reject() override;

protected:
    // No button is the default: Enter presses only a button that has the focus.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormCreate(const QString &titulek);
    void CBox1Select();
    void Memo1Change();
    void Tl_SetriditClick();
    void Tl_UlozitClick();
    bool FormCloseQuery();
    // Asks whether to save a changed list; false when the user cancelled.
    bool UlozitZmeny();
    void NastavNezmeneno();

    std::unique_ptr<Ui::Tciselnik> ui_;
    std::string adresarProgramu_;
};
