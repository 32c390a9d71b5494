/*
 * Loads a report template from a file or from text and lays it out into pages. TSestava keeps the
 * source, the parsed template or its parse error, the database file and named variables whose
 * values are expression texts; each Priprav builds a fresh TSazba over them. TSazba checks that
 * every variable, query and field the expressions name exists, opens the queries on the database
 * and registers every sum found in the expressions. It then walks the master query's rows, closing
 * and opening groups when their keys change and placing data bands, then the summary, with page
 * headers and footers at each page break. When any expression reads the page count, a first pass
 * lays out without handing pages on, only to count them.
 */
#include "report/sestava.h"

#include "report/radky.h"
#include "report/sablona.h"

#include "datastore/SQLiteWrap.h"
#include "platform/format.h"
#include "platform/pismena.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace report {

TSestava::TSestava() = default;
TSestava::~TSestava() = default;

void TSestava::NastavSouborDatabaze(const std::string &soubor)
{
    souborDatabaze_ = soubor;
}

void TSestava::NastavSouborNastaveni(const std::string &soubor)
{
    souborNastaveni_ = soubor;
}

// Returns false only when the file is not a regular file or cannot be read; a template that fails
// to parse still returns true, with its error kept in chybaSablony_ and raised by Priprav.
bool TSestava::NactiZeSouboru(const std::string &soubor)
{
    std::error_code chyba;
    if (!std::filesystem::is_regular_file(soubor, chyba))
        return false;
    std::ifstream f(soubor, std::ios::binary);
    if (!f)
        return false;
    std::ostringstream obsah;
    obsah << f.rdbuf();
    if (f.bad())
        return false;
    NactiZTextu(obsah.str(), soubor);
    return true;
}

// The previous template is dropped before parsing, so after a failed parse sablona_ stays null and
// Priprav reports chybaSablony_; only EChybaSestavy is caught, anything else propagates.
void TSestava::NactiZTextu(const std::string &zdroj, const std::string &soubor)
{
    soubor_ = soubor;
    zdroj_ = zdroj;
    chybaSablony_.clear();
    sablona_.reset();
    try {
        sablona_ = std::make_shared<const TSablona>(NactiSablonu(zdroj_, soubor_));
    } catch (const EChybaSestavy &e) {
        chybaSablony_ = e.what();
    }
}

void TSestava::SmazPromenne()
{
    promenne_.clear();
}

// Names compare with StejnaJmena, so an existing name gets its expression replaced in place and
// keeps its first spelling and position; only a new name is appended.
void TSestava::NastavPromennou(const std::string &nazev, const std::string &vyraz)
{
    for (TPromenna &p : promenne_)
        if (StejnaJmena(p.Nazev, nazev)) {
            p.Vyraz = vyraz;
            return;
        }
    promenne_.push_back({nazev, vyraz});
}

// The pointer refers into promenne_, so it stays valid only until a later NastavPromennou appends
// (the vector may reallocate) or SmazPromenne clears the list.
const std::string *TSestava::Promenna(const std::string &nazev) const
{
    for (const TPromenna &p : promenne_)
        if (StejnaJmena(p.Nazev, nazev))
            return &p.Vyraz;
    return nullptr;
}

namespace {

using TRadek = std::vector<THodnota>;

// Positions closer than this (mm) are the same.
constexpr double c_presnost = 1e-6;

// One query's column names and its current row, which is where Pole reads fields from.
struct TDataset {
    std::string Nazev;
    std::vector<std::string> Sloupce;              // lower case
    TRadek Prvni;                                  // the row of a dataset other than the master's
    const TRadek *Radek = nullptr;                 // the current row; null when there is none

    // Both sides are lowered with MalaAscii, as Sloupce was when filled, so the lookup ignores
    // ASCII case; returns the column index, or -1 when absent.
    int Sloupec(const std::string &pole) const
    {
        const std::string hledane = platform::MalaAscii(pole);
        const auto it = std::find(Sloupce.begin(), Sloupce.end(), hledane);
        return it == Sloupce.end() ? -1 : int(it - Sloupce.begin());
    }
};

// One running sum found in an expression: Klic is how Soucet finds it, Oblast decides when it is
// reset (page start or group change), and Objekt names the object for error messages.
struct TAkumulator {
    const void *Klic;
    TOblastSouctu Oblast;
    int Uroven;                                    // group level for group sums, -1 none
    TVyraz Argument;
    std::shared_ptr<const std::string> Objekt;     // shared by the sums of one object
    double Hodnota = 0;
};

std::string ChybiPole(const std::string &dotaz, const std::string &pole)
{
    return "dotaz " + UvozenaUkazka(dotaz) + " nemá pole " + UvozenaUkazka(pole);
}

// The data store's report with each of its lines (description, SQLite's message, the
// statement) quoted at most as an excerpt.
std::string ZpravaDatabaze(const std::string &zprava)
{
    // Splits at each CRLF, excerpts every piece with Ukazka and joins them again with CRLF; e.g.
    // "a\r\nb" gives Ukazka("a") + "\r\n" + Ukazka("b"), the last piece ending the loop at npos.
    std::string out;
    for (std::size_t od = 0;;) {
        const std::size_t konec = zprava.find("\r\n", od);
        out += Ukazka(zprava.substr(od, konec - od));
        if (konec == std::string::npos)
            return out;
        out += "\r\n";
        od = konec + 2;
    }
}

// The layout engine for one Priprav call; as TKontextVyrazu it lets expressions read variables,
// fields of the current rows, sums and page numbers from its current state.
class TSazba : public TKontextVyrazu {
public:
    TSazba(const TSablona &s, const TSestava &sestava, const TPrubeh &prubeh)
        : s_(s), sestava_(sestava), prubeh_(prubeh)
    {
    }

    // Lays the pages out and hands each to prijemce once it is complete. Where a text needs
    // the number of pages, a first run lays them out without any text and only counts them.
    void Priprav(const TPrijemceStran &prijemce)
    {
        // Order matters: Zkontroluj checks query names before NactiDatasety opens them,
        // ZkontrolujPole needs the opened columns, and accumulators must exist before Sazej adds
        // into them.
        Zkontroluj();
        NactiDatasety();
        ZkontrolujPole();
        PripravSoucty();
        bool ctePocet = false;
        for (const TMistoVyrazu &m : s_.Vyrazy())
            ctePocet = ctePocet || m.Vyraz->CtePocetStran();
        // cisloStrany_ after the counting pass is the total, stored in pocetStran_ for PocetStran
        // in the real pass; without a page-count expression PocetStran returns 0.
        if (ctePocet) {
            Sazej(nullptr);
            pocetStran_ = cisloStrany_;
        }
        Sazej(&prijemce);
    }

    // --- TKontextVyrazu
    THodnota Promenna(const std::string &nazev) const override
    {
        // Each variable is compiled once per TSazba and cached under its lower-cased ASCII name; a
        // parse failure reports the variable's text along with the parser's message.
        const std::string klic = platform::MalaAscii(nazev);
        auto it = promenne_.find(klic);
        if (it == promenne_.end()) {
            const std::string *vyraz = sestava_.Promenna(nazev);
            if (!vyraz)
                throw EChybaVyrazu("neznámá proměnná " + UvozenaUkazka(nazev));
            try {
                it = promenne_.emplace(klic, TVyraz::Preloz(*vyraz)).first;
            } catch (const EChybaVyrazu &e) {
                throw EChybaVyrazu("proměnná " + UvozenaUkazka(nazev) + " má hodnotu "
                                   + UvozenaUkazka(*vyraz) + ", která není platný výraz: "
                                   + e.what());
            }
        }
        // vyhodnocovane_ is the stack of variables being evaluated, so meeting the key already on
        // it means a cycle, e.g. a defined as b + 1 and b as a.
        if (std::find(vyhodnocovane_.begin(), vyhodnocovane_.end(), klic)
            != vyhodnocovane_.end())
            throw EChybaVyrazu("proměnná " + UvozenaUkazka(nazev) + " odkazuje sama na sebe");
        vyhodnocovane_.push_back(klic);
        // TUklid pops the entry even when evaluation throws, keeping the stack balanced for later
        // evaluations.
        struct TUklid {
            std::vector<std::string> &v;
            ~TUklid() { v.pop_back(); }
        } uklid{vyhodnocovane_};
        return it->second.Vyhodnot(*this);
    }

    // An unknown query or field is an error even without a current row; with no row (an empty
    // query, or before the master's first row) a field reads as empty text.
    THodnota Pole(const std::string &dotaz, const std::string &pole) const override
    {
        const TDataset *d = Dataset(dotaz);
        if (!d)
            throw EChybaVyrazu("neznámý dotaz " + UvozenaUkazka(dotaz));
        const int i = d->Sloupec(pole);
        if (i < 0)
            throw EChybaVyrazu(ChybiPole(dotaz, pole));
        if (!d->Radek)
            return THodnota::ZTextu({});
        return (*d->Radek)[std::size_t(i)];
    }

    // A key with no registered accumulator reads as 0.
    double Soucet(const void *klic) const override
    {
        const auto it = indexSouctu_.find(klic);
        return it == indexSouctu_.end() ? 0 : akumulatory_[it->second].Hodnota;
    }

    int Strana() const override { return cisloStrany_; }
    int PocetStran() const override { return pocetStran_; }

private:
    [[noreturn]] void Chyba(const std::string &objekt, const std::string &vyraz,
                            const std::string &zprava) const
    {
        throw EChybaSestavy(PopisChyby(s_.Soubor, objekt, vyraz, zprava));
    }

    // Turns expression and conversion errors into EChybaSestavy naming the template, object and
    // expression text; Chyba never returns, so no path falls off the end.
    THodnota Vyhodnot(const TVyraz &v, const std::string &objekt) const
    {
        try {
            return v.Vyhodnot(*this);
        } catch (const EChybaVyrazu &e) {
            Chyba(objekt, v.Text(), e.what());
        } catch (const platform::EConvertError &e) {
            Chyba(objekt, v.Text(), e.what());
        }
    }

    // A null expression means visible; any result that is not logical is an error rather than
    // being read as false.
    bool Viditelny(const std::shared_ptr<const TVyraz> &v, const std::string &objekt) const
    {
        if (!v)
            return true;
        const THodnota h = Vyhodnot(*v, objekt);
        if (h.Druh != THodnota::TDruh::Logicka)
            Chyba(objekt, v->Text(), "viditelnost potřebuje logickou hodnotu");
        return h.Logicka;
    }

    const TDataset *Dataset(const std::string &nazev) const
    {
        for (const TDataset &d : datasety_)
            if (StejnaJmena(d.Nazev, nazev))
                return &d;
        return nullptr;
    }

    // Every variable and dataset that an expression names must exist.
    void Zkontroluj() const
    {
        for (const TMistoVyrazu &m : s_.Vyrazy()) {
            for (const std::string &p : m.Vyraz->Promenne())
                if (!sestava_.Promenna(p))
                    Chyba(m.Objekt, m.Vyraz->Text(), "neznámá proměnná " + UvozenaUkazka(p));
            // Only query names are checked here; field names need the queries' columns, so
            // ZkontrolujPole checks them after NactiDatasety.
            for (const auto &dotazAPole : m.Vyraz->Pole()) {
                const std::string &dotaz = dotazAPole.first;
                if (std::none_of(s_.Dotazy.begin(), s_.Dotazy.end(),
                                 [&](const TDotaz &d) { return StejnaJmena(d.Nazev, dotaz); }))
                    Chyba(m.Objekt, m.Vyraz->Text(), "neznámý dotaz " + UvozenaUkazka(dotaz));
            }
        }
    }

    // Dataset(dotaz) cannot be null here: Zkontroluj rejected unknown queries and NactiDatasety
    // made one dataset per query or raised.
    void ZkontrolujPole() const
    {
        for (const TMistoVyrazu &m : s_.Vyrazy())
            for (const auto &[dotaz, pole] : m.Vyraz->Pole())
                if (Dataset(dotaz)->Sloupec(pole) < 0)
                    Chyba(m.Objekt, m.Vyraz->Text(), ChybiPole(dotaz, pole));
    }

    void NactiDatasety()
    {
        // A template without queries needs no database: datasety_ stays empty and master_ null, so
        // Sazej never enters the row loop.
        if (s_.Dotazy.empty())
            return;
        const std::filesystem::path databaze = sestava_.SouborDatabaze();
        if (databaze.empty())
            Chyba({}, {}, "šablona čte databázi účetního období, ale žádná není určena");
        std::error_code chyba;
        if (!std::filesystem::is_regular_file(databaze, chyba))
            Chyba({}, {}, "databáze účetního období \"" + databaze.string() + "\" neexistuje");
        try {
            db_ = std::make_unique<sqlitewrap::TSQLiteDatabase>(
                databaze.string(), sqlitewrap::TSQLiteDatabase::TJenCteni{});
        } catch (const sqlitewrap::ESQLiteException &e) {
            Chyba({}, {}, std::string("databáze \"") + databaze.string() + "\": " + e.what());
        }
        // The interrupt callback is registered only when a watcher exists; going through Prerusit
        // it also sets preruseno_, which ChybaDotazu checks.
        if (prubeh_.Prerusit)
            db_->NastavPreruseni([this] { return Prerusit(); });
        // The rows point into the datasets, which therefore never move.
        datasety_.reserve(s_.Dotazy.size());
        for (const TDotaz &d : s_.Dotazy) {
            auto tabulka = Otevri(d);
            TDataset &ds = datasety_.emplace_back();
            ds.Nazev = d.Nazev;
            for (const std::string &c : tabulka->Cols())
                ds.Sloupce.push_back(platform::MalaAscii(c));
            // The first query whose name matches DataDotaz, and only when the template has a data
            // band, becomes the master and keeps its table open as tabulka_.
            if (!master_ && s_.Data && StejnaJmena(d.Nazev, s_.DataDotaz)) {
                // The master band's rows are read while the pages are laid out.
                master_ = &ds;
                masterDotaz_ = &d;
                tabulka_ = std::move(tabulka);
            } else if (!tabulka->Eof()) {
                // The other datasets are only ever read on their first row.
                NactiRadek(*tabulka, ds.Prvni);
                // An empty non-master query leaves Radek null, so its fields read as empty text.
                ds.Radek = &ds.Prvni;
            }
        }
    }

    static std::string PopisDotazu(const TDotaz &d)
    {
        return "dotaz " + UvozenaUkazka(d.Nazev) + " (řádek " + std::to_string(d.Radek) + ")";
    }

    // Binds the query's parameters and runs it up to its first row.
    std::unique_ptr<sqlitewrap::TSQLiteTable> Otevri(const TDotaz &d) const
    {
        // Each parameter name without its first character (the SQLite prefix) must name a
        // variable; numbers bind as floats, logicals as 1 or 0, everything else as text.
        const std::string objekt = PopisDotazu(d);
        try {
            // db_ is shared by all queries, so the bindings of the previous query are dropped
            // first.
            db_->ParamsClear();
            for (const std::string &p : db_->Parametry(d.Sql)) {
                const std::string nazev = p.substr(1);
                if (!sestava_.Promenna(nazev))
                    Chyba(objekt, {}, "parametr " + UvozenaUkazka(p) + " nemá proměnnou "
                                          + UvozenaUkazka(nazev));
                // The variable is evaluated through Promenna, so its value may itself be an
                // expression and uses the same cache and cycle check.
                const THodnota h = Vyhodnot(TVyraz::Preloz(nazev), objekt);
                if (h.Druh == THodnota::TDruh::Cislo)
                    db_->AddParamFloat(p, h.Cislo);
                else if (h.Druh == THodnota::TDruh::Logicka)
                    db_->AddParamInt(p, h.Logicka ? 1 : 0);
                else
                    db_->AddParamText(p, h.Text);
            }
            // Only the first statement would run: anything after it is refused, not dropped.
            const std::string dalsi = db_->DalsiPrikaz(d.Sql);
            if (!dalsi.empty())
                Chyba(objekt, {}, "dotaz smí být jen jeden příkaz, za prvním stojí ještě "
                                      + UvozenaUkazka(dalsi));
            return db_->GetTable(d.Sql);
        } catch (const sqlitewrap::ESQLiteException &e) {
            // ChybaDotazu always throws, so no path returns without a table.
            ChybaDotazu(objekt, e);
        }
    }

    // Moves the master dataset's query to its next row.
    void Dalsi()
    {
        try {
            tabulka_->Next();
        } catch (const sqlitewrap::ESQLiteException &e) {
            ChybaDotazu(PopisDotazu(*masterDotaz_), e);
        }
    }

    [[noreturn]] void ChybaDotazu(const std::string &objekt,
                                  const sqlitewrap::ESQLiteException &e) const
    {
        // A query failure after the watcher asked to stop is reported as an interruption
        // (EPrerusenaSestava), not as a database error.
        if (preruseno_)
            Preruseno();
        // The refused code gets the explanation that queries may only read data, followed by the
        // database's own message.
        if (e.Kod() == sqlitewrap::KodOdmitnuto)
            Chyba(objekt, {},
                  "dotaz smí data jen číst (SELECT), příkaz byl odmítnut: "
                      + ZpravaDatabaze(e.what()));
        Chyba(objekt, {}, ZpravaDatabaze(e.what()));
    }

    // Fields typed as numbers become numeric values; a field of any other type is read as its
    // text.
    static void NactiRadek(const sqlitewrap::TSQLiteTable &t, TRadek &radek)
    {
        radek.clear();
        for (int i = 0; i < t.ColCount(); ++i) {
            if (t.FieldType(i) == sqlitewrap::TSQLiteTable::TTypPole::Cislo)
                radek.push_back(THodnota::ZCisla(t.FieldAsDouble(i)));
            else
                radek.push_back(THodnota::ZTextu(t.FieldAsString(i)));
        }
    }

    // Whether the watcher asked to stop; once it has, the answer stays.
    bool Prerusit() const
    {
        // Sticky: once the callback has returned true, later calls return true without calling it
        // again.
        if (!preruseno_ && prubeh_.Prerusit && prubeh_.Prerusit())
            preruseno_ = true;
        return preruseno_;
    }

    [[noreturn]] void Preruseno() const
    {
        throw EPrerusenaSestava(PopisChyby(s_.Soubor, {}, {}, "příprava sestavy byla přerušena"));
    }

    void PripravSoucty()
    {
        // vnitrni is the innermost group's index, -1 without groups; sums outside group bands get
        // it as their level, so any group change resets their group-area sums.
        const int vnitrni = int(s_.Skupiny.size()) - 1;
        auto pas = [&](const std::optional<TPas> &p, int uroven) {
            if (!p)
                return;
            auto pridej = [&](const TVyraz &v, const std::shared_ptr<const std::string> &objekt) {
                // emplace keeps the first index when a key repeats, so Soucet reads the first
                // accumulator registered under that key.
                for (TVyraz::TSoucet &s : v.Soucty()) {
                    indexSouctu_.emplace(s.Klic, akumulatory_.size());
                    akumulatory_.push_back(
                        {s.Klic, s.Oblast, uroven, std::move(s.Argument), objekt, 0});
                }
            };
            if (p->Viditelny)
                pridej(*p->Viditelny, std::make_shared<const std::string>("pás " + p->Popis));
            for (const TObjekt &o : p->Objekty) {
                // One shared description per object, so all of that object's sums point at the
                // same string.
                const auto popis = std::make_shared<const std::string>(o.Popis);
                if (o.Viditelny)
                    pridej(*o.Viditelny, popis);
                for (const TCastTextu &c : o.Casti)
                    if (c.Vyraz)
                        pridej(*c.Vyraz, popis);
            }
        };
        pas(s_.Titul, vnitrni);
        pas(s_.ZahlaviStranky, vnitrni);
        pas(s_.ZahlaviSloupcu, vnitrni);
        for (std::size_t i = 0; i < s_.Skupiny.size(); ++i) {
            pas(s_.Skupiny[i].Zahlavi, int(i));
            pas(s_.Skupiny[i].Paticka, int(i));
        }
        pas(s_.Data, vnitrni);
        pas(s_.Souhrn, vnitrni);
        pas(s_.PatickaStranky, vnitrni);
    }

    // --- Layout

    void NovaStrana()
    {
        // Page-area sums restart on each page; the title is drawn only on page 1, and the column
        // header only when there is a data band.
        ++cisloStrany_;
        strana_.SirkaMm = s_.SirkaStrany;
        strana_.VyskaMm = s_.VyskaStrany;
        strana_.Prvky.clear();
        y_ = s_.OkrajHorni;
        for (TAkumulator &a : akumulatory_)
            if (a.Oblast == TOblastSouctu::Strana)
                a.Hodnota = 0;
        const double predTitulem = y_;
        if (cisloStrany_ == 1 && s_.Titul)
            Vykresli(*s_.Titul);
        // Example: top margin 10, title 20, page header 15: page 1 gets vyskaTitulu_ 20 and
        // yPoZahlavi_ 45, later pages 0 and 25.
        vyskaTitulu_ = y_ - predTitulem;
        if (s_.ZahlaviStranky)
            Vykresli(*s_.ZahlaviStranky);
        if (s_.Data && s_.ZahlaviSloupcu)
            Vykresli(*s_.ZahlaviSloupcu);
        yPoZahlavi_ = y_;
    }

    void UkonciStranu()
    {
        if (s_.PatickaStranky) {
            // The footer sits at a fixed distance from the bottom, wherever the body ended.
            y_ = s_.VyskaStrany - s_.OkrajDolni - s_.PatickaStranky->Vyska;
            Vykresli(*s_.PatickaStranky);
        }
        // The counting pass has no receiver, so the finished page is discarded.
        if (prijemce_)
            (*prijemce_)(strana_);
    }

    double Spodek() const
    {
        // The lowest line body bands may reach, e.g. 297 − 10 − a 12 mm footer = 275.
        return s_.VyskaStrany - s_.OkrajDolni
               - (s_.PatickaStranky ? s_.PatickaStranky->Vyska : 0);
    }

    // Places a body band; moves to a new page first when it does not fit, unless nothing but
    // what every page has stands above it. predRadkem runs once the band's place is settled
    // (the master row's sums are added there). The height of a band with stretching boxes is
    // measured from its texts as they read before the move.
    template <typename F>
    void Umisti(const TPas &pas, const TRadek *radekKontextu, const TRadek *predchoziRadek,
                F &&predRadkem)
    {
        if (!Viditelny(pas.Viditelny, "pás " + pas.Popis))
            return;
        // zacatekStrany is where the body would start on a page without the title. With the
        // numbers in NovaStrana, page 1 has y_ 45 > 25, so a band that does not fit moves on; on
        // page 2 y_ is 25, so an oversized band is placed there instead of breaking pages forever.
        const double zacatekStrany = yPoZahlavi_ - vyskaTitulu_;
        // The stretch is measured with all the room a fresh page gives, so the height tested is
        // the one the band would need after a break.
        const double vyska =
            pas.Vyska
            + (Natahuje(pas) ? Rozmisti(pas, y_, Spodek() - zacatekStrany, false).Narust : 0);
        if (y_ + vyska > Spodek() + 1e-9 && y_ > zacatekStrany + 1e-9) {
            // The ending page's footer is evaluated with the master on the previous row, and the
            // new page's headers with radekKontextu.
            if (master_)
                master_->Radek = predchoziRadek;
            UkonciStranu();
            if (master_)
                master_->Radek = radekKontextu;
            NovaStrana();
        }
        // Runs after NovaStrana has reset the page sums, so the row is added to the page it lands
        // on.
        predRadkem();
        Vykresli(pas);
    }

    void Umisti(const TPas &pas, const TRadek *radek)
    {
        // For bands whose context row does not change at a break, with nothing to run before
        // drawing.
        Umisti(pas, radek, radek, [] {});
    }

    // Places the band's objects at the current height, its stretching boxes grown as their
    // texts need, no lower than the page's footer; the run that only counts pages places
    // nothing and evaluates no text but those of stretching boxes.
    void Vykresli(const TPas &pas)
    {
        const std::string popisPasu = "pás " + pas.Popis;
        if (!Viditelny(pas.Viditelny, popisPasu))
            return;
        // The counting pass only advances y_ for bands without stretching boxes; bands with them
        // are measured so both passes break pages at the same places.
        if (!prijemce_ && !Natahuje(pas)) {
            y_ += pas.Vyska;
            return;
        }
        // The room offered is what is left between the current height and Spodek.
        TRozmisteni r = Rozmisti(pas, y_, Spodek() - y_, prijemce_ != nullptr);
        y_ += pas.Vyska + r.Narust;
        if (prijemce_)
            std::move(r.Prvky.begin(), r.Prvky.end(), std::back_inserter(strana_.Prvky));
    }

    static bool Natahuje(const TObjekt &o)
    {
        return o.Vzor.Druh == TPrvek::TDruh::Text
               && o.Vzor.DlouhyText == TDlouhyText::Natahnout;
    }

    static bool Natahuje(const TPas &pas)
    {
        return std::any_of(pas.Objekty.begin(), pas.Objekty.end(),
                           [](const TObjekt &o) { return Natahuje(o); });
    }

    struct TRozmisteni {
        std::vector<TPrvek> Prvky;
        double Narust = 0;       // how much taller the band grows
    };

    // The band's visible objects placed with its top at y, their texts evaluated (vsechny
    // false: only the stretching boxes). Each stretching box grows as its text needs;
    // everything at or below its bottom edge moves down by as much, and what reaches down to
    // that edge from above grows with it. Together they grow no more than leaves the band and
    // its objects within nejvys of its top (a band that keeps its height: within the band); the
    // boxes higher up are served first.
    TRozmisteni Rozmisti(const TPas &pas, double y, double nejvys, bool vsechny)
    {
        TRozmisteni r;
        std::vector<TPrvek> &prvky = r.Prvky;
        double dolni = 0;   // the lowest bottom edge of the band's objects
        for (const TObjekt &o : pas.Objekty) {
            // dolni covers every object, hidden or skipped ones too, so the band's extent does not
            // depend on visibility.
            dolni = std::max(dolni, o.Vzor.Y + o.Vzor.Vyska);
            if ((!vsechny && !Natahuje(o)) || !Viditelny(o.Viditelny, o.Popis))
                continue;
            TPrvek p = o.Vzor;
            // Object coordinates are relative to the band and the left margin.
            p.X += s_.OkrajLevy;
            p.Y += y;
            if (p.Druh == TPrvek::TDruh::Text)
                p.Text = Text(o);
            prvky.push_back(std::move(p));
        }
        // The growth left to share: the lowest object moves down by all of it.
        double zbyva = pas.PevnaVyska ? pas.Vyska - dolni : nejvys - std::max(pas.Vyska, dolni);
        // The bottom edges of the grown boxes, each with the most that a box ending there grew.
        std::vector<std::pair<double, double>> narust;
        // How far a place at height v moves: by the growth of every edge at or above it.
        auto posun = [&](double v) {
            // Sums the growth of every edge at or above v; e.g. edges at 20 (+5) and 40 (+3) give
            // posun(10) 0, posun(30) 5, posun(40) 8.
            double o = 0;
            for (const auto &[hrana, vic] : narust)
                if (hrana <= v + c_presnost)
                    o += vic;
            return o;
        };
        std::vector<TPrvek *> natahovane;
        // Only placed stretching boxes with non-empty text can grow.
        for (TPrvek &p : prvky)
            if (p.Druh == TPrvek::TDruh::Text && p.DlouhyText == TDlouhyText::Natahnout
                && !p.Text.empty())
                natahovane.push_back(&p);
        // Sorting by bottom edge lets higher boxes take from zbyva first; the stable sort keeps
        // template order among equal edges.
        std::stable_sort(natahovane.begin(), natahovane.end(),
                         [](const TPrvek *a, const TPrvek *b) {
                             return a->Y + a->Vyska < b->Y + b->Vyska;
                         });
        for (TPrvek *p : natahovane) {
            // Made on the first stretching box and kept for every later band and both passes.
            if (!meridlo_)
                meridlo_.emplace();
            // Edges inside the box lengthen it when positions are shifted at the end, so that
            // stretch is already its own.
            const double hrana = p->Y + p->Vyska;
            // Edges above this one and below the box's top already stretch it.
            const double natazeni = posun(hrana - 2 * c_presnost) - posun(p->Y);
            const auto stejna = std::find_if(narust.begin(), narust.end(), [&](const auto &h) {
                return std::abs(h.first - hrana) < c_presnost;
            });
            const double uz = stejna == narust.end() ? 0 : stejna->second;
            // Natahni gets the unshared room, plus what this edge already holds, plus the inner
            // stretch; removing the inner stretch leaves the growth the edge itself needs.
            const double o =
                meridlo_->Natahni(*p, std::max(0.0, zbyva + uz) + natazeni) - natazeni;
            // Boxes ending on one edge share its growth: if the first needs 6 and the second 9,
            // the edge holds 6 then 9 and zbyva drops by 6 then 3; a box needing no more than the
            // edge gives adds nothing.
            if (o <= uz)
                continue;
            zbyva -= o - uz;
            if (stejna == narust.end())
                narust.emplace_back(hrana, o);
            else
                stejna->second = o;
        }
        if (narust.empty())
            return r;
        // Top and bottom move by their own posun, so an object spanning a grown edge lengthens:
        // with edge 20 grown by 5, an object at 10..30 becomes 10..35, one at 25..30 becomes
        // 30..35.
        for (TPrvek &p : prvky) {
            const double horni = posun(p.Y);
            const double spodni = posun(p.Y + p.Vyska);
            p.Y += horni;
            p.Vyska += spodni - horni;
        }
        // A fixed-height band keeps its height, zbyva having been limited to the room inside it;
        // otherwise the band grows by the sum of all edges.
        if (!pas.PevnaVyska)
            r.Narust = posun(std::numeric_limits<double>::max());
        return r;
    }

    std::string Text(const TObjekt &o) const
    {
        std::string out;
        for (const TCastTextu &c : o.Casti) {
            if (!c.Vyraz) {
                out += c.Literal;
                continue;
            }
            // Evaluation stays outside the try because Vyhodnot already turns its errors into
            // template errors.
            const THodnota h = Vyhodnot(*c.Vyraz, o.Popis);
            try {
                if (h.Druh == THodnota::TDruh::Cislo && !o.FormatCisla.empty()) {
                    out += platform::FormatFloat(o.FormatCisla, h.Cislo);
                    continue;
                }
                // A text counts as a date when it has at least 10 characters with '-' at indexes 4
                // and 7; without a matching mask a value is written with JakoText.
                if (h.Druh == THodnota::TDruh::Text && !o.FormatData.empty() && h.Text.size() >= 10
                    && h.Text[4] == '-' && h.Text[7] == '-') {
                    out += FormatujDatum(o.FormatData, h.Text);
                    continue;
                }
            } catch (const EChybaVyrazu &e) {
                // Mask errors are reported with the object and the placeholder's expression.
                Chyba(o.Popis, c.Vyraz->Text(), e.what());
            } catch (const platform::EConvertError &e) {
                Chyba(o.Popis, c.Vyraz->Text(), e.what());
            }
            out += h.JakoText();
        }
        return out;
    }

    void Pricti()
    {
        // Every accumulator, whatever its area, adds its argument evaluated on the current row, so
        // a text result is an error.
        for (TAkumulator &a : akumulatory_) {
            const THodnota h = Vyhodnot(a.Argument, *a.Objekt);
            if (h.Druh != THodnota::TDruh::Cislo)
                Chyba(*a.Objekt, a.Argument.Text(), "součet potřebuje číslo, ne text");
            a.Hodnota += h.Cislo;
        }
    }

    // One run of the layout over the master dataset's rows; prijemce null: only count pages.
    void Sazej(const TPrijemceStran *prijemce)
    {
        // The state is reset per pass so the counting pass and the real pass start alike.
        prijemce_ = prijemce;
        cisloStrany_ = 0;
        for (TAkumulator &a : akumulatory_)
            a.Hodnota = 0;
        if (master_) {
            // The counting pass closes the master table at its end, so the real pass reopens it.
            if (!tabulka_)
                tabulka_ = Otevri(*masterDotaz_);
            // With no row set, the first page's headers see empty master fields.
            master_->Radek = nullptr;
        }
        NovaStrana();
        if (master_) {
            const std::size_t urovni = s_.Skupiny.size();
            std::vector<std::string> klice(urovni);
            bool prvni = true;
            for (; !tabulka_->Eof(); Dalsi()) {
                if (Prerusit())
                    Preruseno();
                // The swap keeps the previous row in predchozi_ without copying and reuses the old
                // buffer for the new row.
                std::swap(aktualni_, predchozi_);
                NactiRadek(*tabulka_, aktualni_);
                // Before the first row, the row before is the first row itself.
                const TRadek *predchozi = prvni ? &aktualni_ : &predchozi_;
                master_->Radek = &aktualni_;
                std::vector<std::string> nove(urovni);
                std::size_t zmena = urovni;
                for (std::size_t u = 0; u < urovni; ++u) {
                    const THodnota h =
                        Vyhodnot(*s_.Skupiny[u].Podle, "skupina " + std::to_string(u + 1));
                    // The key joins the value's kind with its text, so a number and a text that
                    // print alike still differ.
                    nove[u] = std::to_string(int(h.Druh)) + h.JakoText();
                    // zmena is the outermost level whose key changed, and every deeper level
                    // restarts too; the first row gives 0, opening all groups, and without groups
                    // zmena equals urovni, which is 0.
                    if (zmena == urovni && (prvni || nove[u] != klice[u]))
                        zmena = u;
                }
                // Footers close from the innermost level out to zmena with the previous row as
                // context; their group sums still hold the ended group's totals, as the reset
                // follows.
                if (!prvni && zmena < urovni) {
                    master_->Radek = &predchozi_;
                    for (std::size_t u = urovni; u-- > zmena;)
                        if (s_.Skupiny[u].Paticka)
                            Umisti(*s_.Skupiny[u].Paticka, &predchozi_);
                    master_->Radek = &aktualni_;
                }
                for (std::size_t u = zmena; u < urovni; ++u) {
                    // Group sums at this level and deeper restart before the group's header is
                    // placed.
                    for (TAkumulator &a : akumulatory_)
                        if (a.Oblast == TOblastSouctu::Skupina && a.Uroven >= int(u))
                            a.Hodnota = 0;
                    if (s_.Skupiny[u].Zahlavi)
                        Umisti(*s_.Skupiny[u].Zahlavi, &aktualni_, predchozi, [] {});
                }
                klice = std::move(nove);
                // Pricti runs once the band's page is settled and before drawing, so the band's
                // own sums include its row.
                Umisti(*s_.Data, &aktualni_, predchozi, [&] { Pricti(); });
                prvni = false;
            }
            // Closing here forces the next pass to run the query again.
            tabulka_.reset();
            // After at least one row, every group is closed, innermost first, with the last row as
            // context.
            if (!prvni) {
                master_->Radek = &aktualni_;
                for (std::size_t u = urovni; u-- > 0;)
                    if (s_.Skupiny[u].Paticka)
                        Umisti(*s_.Skupiny[u].Paticka, &aktualni_);
            }
        }
        if (s_.Souhrn)
            Umisti(*s_.Souhrn, master_ ? master_->Radek : nullptr);
        // The last page is always ended, so even an empty dataset yields one page.
        UkonciStranu();
    }

    const TSablona &s_;
    const TSestava &sestava_;
    const TPrubeh &prubeh_;
    // Mutable because Prerusit and ChybaDotazu are const.
    mutable bool preruseno_ = false;
    std::unique_ptr<sqlitewrap::TSQLiteDatabase> db_;
    std::vector<TDataset> datasety_;
    TDataset *master_ = nullptr;
    const TDotaz *masterDotaz_ = nullptr;
    std::unique_ptr<sqlitewrap::TSQLiteTable> tabulka_;   // the master query, when open
    TRadek aktualni_;
    TRadek predchozi_;
    std::vector<TAkumulator> akumulatory_;
    std::unordered_map<const void *, std::size_t> indexSouctu_;   // sum's key: its accumulator
    // Compiled variables by lower-cased name; mutable because Promenna is const.
    mutable std::map<std::string, TVyraz> promenne_;
    // Names of the variables currently being evaluated, innermost last.
    mutable std::vector<std::string> vyhodnocovane_;
    const TPrijemceStran *prijemce_ = nullptr;
    std::optional<TMeridloTextu> meridlo_;   // made when a box stretches
    TStrana strana_;
    int cisloStrany_ = 0;
    int pocetStran_ = 0;
    double y_ = 0;
    double yPoZahlavi_ = 0;
    double vyskaTitulu_ = 0;     // of the title on this page
};

} // namespace

// Collects every page, in order, into one prepared report named after the template.
TPripravenaSestava TSestava::Priprav(const TPrubeh &prubeh) const
{
    TPripravenaSestava p;
    p.Nazev = NazevSestavy();
    Priprav([&](const TStrana &s) { p.Strany.push_back(s); }, prubeh);
    return p;
}

// No loaded file and a failed parse give different errors; a new TSazba per call means no layout
// state carries over between calls.
void TSestava::Priprav(const TPrijemceStran &prijemce, const TPrubeh &prubeh) const
{
    if (soubor_.empty())
        throw EChybaSestavy("Není načtena žádná šablona.");
    if (!sablona_)
        throw EChybaSestavy(chybaSablony_);
    TSazba(*sablona_, *this, prubeh).Priprav(prijemce);
}

std::string TSestava::NazevSestavy() const
{
    if (sablona_ && !sablona_->Nazev.empty())
        return sablona_->Nazev;
    // Without a template name, the file name without its directory.
    return std::filesystem::path(soubor_).filename().string();
}

} // namespace report
