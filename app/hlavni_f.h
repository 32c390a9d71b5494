#pragma once
// The main window: its actions and menu, the record grid with paging, status line and totals,
// and the application state that every other form reads through the global `hlavni`.

#include "core/stav.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <string>

namespace Ui {
class Thlavni;
}
class TMrizkaSGrid;
class QTableWidget;

class Thlavni : public QMainWindow {
    Q_OBJECT

public:
    // ProgramDir is the executable's directory: every file of the program lives there.
    explicit Thlavni(const QString &programDir, QWidget *parent = nullptr);
    ~Thlavni() override;

    // The application state, filled at start-up.
    stav::TStav Stav;

    // The open period's database file.
    std::string SouborDatabaze() const { return Stav.SouborDatabaze(); }

    // Page line, record counter and paging actions; zero totals for an empty page.
    void AktualizujPocitadla();
    // Opening balance, receipts, expenditures and balance of the whole period.
    void AktualizujSoucty();
    // Sets the hint of every action.
    void NastavNapovedy();

    // The start-up failed in a way that ends the program once the window was shown.
    bool UkonceniPozadovano() const { return ukonceniPozadovano_; }

    // Paging commands.
    void Akce_NaZacatekExecute();
    void Akce_VzadExecute();
    void Akce_VpredExecute();
    void Akce_NaKonecExecute();
    void Akce_SkokExecute();
    void Akce_KonecExecute();

    // Records and code lists: the three record commands, the code-list editor, and what the
    // record dialog asks of the main window.
    void Akce_NovyZaznamExecute();
    void Akce_OpravaZaznamuExecute();
    void Akce_SmazatZaznamExecute();
    void Akce_SpravaCiselnikuExecute();
    // Whether a record of the open period has exactly this document number.
    bool CisloDokladuObsazene(const std::string &cislo) const;
    // The file's size in bytes; -1 when it cannot be opened.
    std::int64_t VelikostSouboru(const std::string &soubor) const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void PripojAkce();
    void NastavObrazky();
    void FormCreate(const QString &programDir);
    void FormShow();
    void FormClose();
    void SGridSelection();
    void NastavMrizku(const stav::TSirkySloupcu &sirky);
    void PrevezmiStaryCiselnik();
    void ZalozCiselniky();
    void UkonciStart(const QString &zprava);
    void NactiAktualniStranu();

    std::unique_ptr<Ui::Thlavni> ui;
    std::unique_ptr<TMrizkaSGrid> mrizka_;
    bool ukonceniPozadovano_ = false;
};

// The one main window of the program, set before its start-up runs.
extern Thlavni *hlavni;
