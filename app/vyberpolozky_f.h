#pragma once
// The item picker: one code list as a read-only grid with a filter; the chosen line goes back
// to the dialog that opened it.

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace Ui {
class Tvyberpolozky;
}
class TPolozkyCiselniku;
class TFiltrPolozek;

class Tvyberpolozky : public QDialog {
    Q_OBJECT

public:
    // AdresarProgramu is the program folder, ending with a separator.
    Tvyberpolozky(const std::string &adresarProgramu, QWidget *parent);
    ~Tvyberpolozky() override;

    // The list shown: "Popis", "PlatcePrijemce", "PznKod" or "Ucto"; set before showing.
    void NastavNazevCiselniku(const QString &nazev) { nazevCiselniku_ = nazev; }
    // The current item; empty when no item is current.
    const QString &VybranaPolozka() const { return vybranaPolozka_; }

    // Opens the picker on the list over its owner, titled with the list's name: the item taken
    // with "Vložit", Enter or a double click. Nothing when the picker was cancelled or when no
    // item was current (a filter that hides every item), so that the caller's field stays.
    static std::optional<QString> Vyber(const std::string &adresarProgramu,
                                        const QString &nazevCiselniku, QWidget *vlastnik);

protected:
    void showEvent(QShowEvent *event) override;
    // A character typed in the list goes to the filter edit.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void DataSource1DataChange();
    void Ed_FiltrChange();

    std::unique_ptr<Ui::Tvyberpolozky> ui_;
    std::string adresarProgramu_;
    TPolozkyCiselniku *polozky_;
    TFiltrPolozek *filtr_;
    QString nazevCiselniku_;
    QString vybranaPolozka_;
    bool polozkaVybrana_ = false;
    bool otevreno_ = false;
};
