#pragma once
// The main window: its actions and menu, the record grid with paging, status line and totals,
// and the application state that it hands the other forms.

#include "core/filtr.h"
#include "core/nacteni_obdobi.h"
#include "core/promenne_tisku.h"
#include "core/stav.h"
#include "core/vycetka.h"

#include "common/qt/rozhrani.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class Thlavni;
}
class TMrizkaSGrid;
class Tmodul_fr;
class Tvycetka;
class QTableWidget;

class Thlavni : public QMainWindow {
    Q_OBJECT

public:
    // The program's folder is the executable's: every file of the program lives there. The
    // report data module, which the print commands use, is kept by the caller for the
    // window's life.
    Thlavni(const QString &adresarProgramu, Tmodul_fr &modulTisku, QWidget *parent = nullptr);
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

    // Filter dialog, listings, XML exchange, help, home page, version check and about box
    // (hlavni_vymena.cpp, hlavni_vypisy.cpp).
    void Akce_PrehledyExecute();
    // The output the filter dialog asks for, written for the period of the state: the HTML
    // listing ("report.html" in the program folder, opened with the default application) or
    // the records XML into a file that the user chooses; the dialog's caption heads the notice.
    static void VystupFiltru(const stav::TStav &stav, const filtr::TVolby &volby,
                             filtr::TVystup vystup, const QString &titulek);
    void Akce_VypisDBPoleExecute();
    void Akce_VypisKonecnehoStavuExecute();
    void Akce_ImportExecute();
    void Akce_ExportExecute();
    void Akce_NapovedaExecute();
    void Akce_DomovskaStrankaExecute();
    void Akce_KontrolaNoveVerzeExecute();
    void Akce_OProgramuExecute();

    // Printing: the print mode (0 preview, 3 designer), the common report variables, vouchers,
    // cash books (level 1 to 3) and overviews (0 both, 1 receipts, 2 expenditures).
    // The open period's database and the common variables, handed to the report object.
    void NastavPromenneTisku();
    void AkceTiskovehoModulu(int rezim);
    void Akce_TiskDokladuExecute();
    void Akce_TiskPokladniKnihyExecute(int uroven);
    void Akce_TiskPrijmyVydajeZaObdobiExecute(int typ);
    void Akce_TiskPruvodkyExecute();

    // Accounting periods, opening balance, organisation and program settings
    // (hlavni_obdobi.cpp, hlavni_nastaveni.cpp).
    void Akce_NoveObdobiExecute();
    void Akce_VybratObdobiExecute();
    void Akce_NastavPocStavuExecute();
    void Akce_Nastav_SubjektuExecute();
    void Akce_Nastav_ProgramuExecute();

    // Cash count: the inventory record and the bank cash count.
    void Akce_InventarizacniZapisExecute();
    void Akce_VycetkaExecute();
    // The sheet's export: the cash-count XML into a file that the user chooses, none of the
    // program's own files in adresarProgramu.
    static void ExportVycetky(const std::string &adresarProgramu, const vycetka::TVycetka &vycetka,
                              const std::string &mena);

    // Records and code lists: the three record commands and the code-list editor.
    void Akce_NovyZaznamExecute();
    void Akce_OpravaZaznamuExecute();
    void Akce_SmazatZaznamExecute();
    void Akce_SpravaCiselnikuExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The grid's column of the accounting entry.
    static constexpr int SloupecUctovacihoPredpisu =
        databaze::SloupecMrizky(databaze::sloupec::UctovaciPredpis);

    void PripojAkce();
    void NastavObrazky();
    stav::TUlozeneOkno NactiNastaveni(const QString &adresarProgramu);
    void FormCreate(stav::TUlozeneOkno okno);
    void FormShow();
    void FormClose();
    void SGridSelection();
    void NastavMrizku(const stav::TSirkySloupcu &sirky);
    void UkonciStart(const QString &zprava);
    void ZobrazSoucty(double prijmy, double vydaje);

    // Showing a period: its record count, the page on show with its records, the opening
    // balance, the totals, the period label and the counters, all from what was read.
    void ZobrazObdobi(nacteni::TObsahObdobi obsah, const nacteni::TSoucty &soucty);
    // Reads the open period and shows it.
    void NactiObdobi();
    // Reads page strana and shows it. A page that cannot be read leaves the page on show, its
    // number and the status line as they were.
    void NactiStranu(std::int32_t strana);

    // The records of the page on show, kept beside the grid: the grid is their view, and the
    // commands read the stored values from here.
    void ZobrazStranku(std::vector<databaze::TZazn> zaznamy);
    void PridejRadek(const databaze::TZazn &z);
    void PrepisRadek(int radek, const databaze::TZazn &z);
    void OdeberRadek(int radek);
    // The record of the selected grid row; nothing when no record row is selected.
    std::optional<databaze::TZazn> VybranyZaznam() const;

    // Printing
    void NastavObrazkyTisku();
    std::string CestaSablony(const std::string &soubor) const;
    bool SablonaExistuje(const std::string &cesta) const;
    void Tiskni(const std::string &sablona, const std::vector<tisk::TPromenna> &promenne);
    // The sheet's export goes to ExportVycetky for the program's folder.
    void PripojExportVycetky(Tvycetka &list);

    // Boxes raised while no window is active stand over this window.
    rozhrani::THlavniOkno hlavniOkno_{*this};
    std::unique_ptr<Ui::Thlavni> ui_;
    std::unique_ptr<TMrizkaSGrid> mrizka_;
    std::vector<databaze::TZazn> stranka_;
    // The period being read at start-up.
    std::optional<nacteni::TNacteniObdobi> nacteni_;
    Tmodul_fr &modulTisku_;
    bool ukonceniPozadovano_ = false;
};
