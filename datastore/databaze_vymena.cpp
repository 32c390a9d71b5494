#include "databaze_vymena.h"

#include "SQLiteWrap.h"
#include "common/funkce.h"
#include "databaze.h"
#include "ctecka_xml.h"
#include "platform/format.h"
#include "platform/hodiny.h"
#include "platform/pismena.h"
#include "platform/zapis_souboru.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace databaze {

namespace {

using platform::TZapisSouboru;
using sqlitewrap::TSQLiteDatabase;

constexpr const char *StylVypisu =
    "<style type=\"text/css\">\r\n"
    "body {\r\n"
    "  font-family:  Arial, sans-serif;\r\n"
    "  font-size: 10pt;\r\n"
    "  font-style: normal;\r\n"
    "  padding: 10px;\r\n"
    "  margin: 0;\r\n"
    "}\r\n"
    "h1 {\r\n"
    "  text-align: center;\r\n"
    "  font-weight: normal;\r\n"
    "  font-size: 12pt;\r\n"
    "  color: rgb(255,255,255);\r\n"
    "  padding: 10px;\r\n"
    "  background-color: rgb(90, 135, 170);\r\n"
    "}\r\n"
    "h2 {\r\n"
    "  font-size: 11pt;\r\n"
    "  color: rgb(60, 105, 140);\r\n"
    "}\r\n"
    "p {\r\n"
    "  font-size: 10pt;\r\n"
    "  color: rgb(40, 40, 40);\r\n"
    "}\r\n"
    "table, th, td {\r\n"
    "  border: 1px solid rgb(210, 210, 225);\r\n"
    "  border-collapse: collapse;\r\n"
    "}\r\n"
    "table {\r\n"
    "  margin-top: 15px;\r\n"
    "  margin-bottom: 10px;\r\n"
    "}\r\n"
    "th {\r\n"
    "  background: rgb(170, 170, 180);\r\n"
    "  color: rgb(245, 245, 245)\r\n"
    "}\r\n"
    "td {\r\n"
    "  vertical-align: top;\r\n"
    "  color: rgb(40, 40, 40);\r\n"
    "}\r\n"
    "th, td {\r\n"
    "  padding: 3px 5px;\r\n"
    "}\r\n"
    "  th.doprava, td.doprava {\r\n"
    "  text-align: right;\r\n"
    "}\r\n"
    "</style>";

// What a byte of a text becomes in the files: itself (0) or a replacement (its index in
// Nahrady). XML 1.0 cannot carry the control characters other than tab, line feed and
// carriage return, not even as references: they are written as spaces. A carriage return is
// written as a reference, since readers turn a raw one into a line feed.
constexpr std::array<std::string_view, 6> Nahrady = {"", "&amp;", "&lt;", "&gt;", " ", "&#13;"};
using TTabulkaNahrad = std::array<unsigned char, 256>;

constexpr TTabulkaNahrad TabulkaNahrad(bool xml)
{
    TTabulkaNahrad t{};
    t['&'] = 1;
    t['<'] = 2;
    t['>'] = 3;
    if (xml) {
        for (int c = 0; c < 32; ++c)
            t[c] = 4;
        t['\t'] = 0;
        t['\n'] = 0;
        t['\r'] = 5;
        t[127] = 4;
    }
    return t;
}
constexpr TTabulkaNahrad NahradyXML = TabulkaNahrad(true);
constexpr TTabulkaNahrad NahradyHTML = TabulkaNahrad(false);

// Appends the text with its bytes replaced by the table; runs without a replacement are
// appended whole.
void PridejNahrazene(std::string &cil, std::string_view s, const TTabulkaNahrad &tabulka)
{
    const char *usek = s.data();
    const char *const konec = s.data() + s.size();
    for (const char *p = usek; p != konec; ++p) {
        const unsigned char nahrada = tabulka[static_cast<unsigned char>(*p)];
        if (nahrada == 0)
            continue;
        cil.append(usek, p);
        cil += Nahrady[nahrada];
        usek = p + 1;
    }
    cil.append(usek, konec);
}

// Appends the text with the characters that HTML reserves written as entities.
void PridejEntity(std::string &cil, std::string_view s)
{
    PridejNahrazene(cil, s, NahradyHTML);
}

std::string Entity(std::string_view s)
{
    std::string vysledek;
    PridejEntity(vysledek, s);
    return vysledek;
}

void PridejRadek(std::string &cil, std::string_view radek)
{
    cil += radek;
    cil += "\r\n";
}

// "    <Nazev>hodnota</Nazev>", or "    <Nazev/>" for a value that trims to nothing.
void PridejPolozkuXML(std::string &cil, std::string_view nazev, std::string_view hodnota)
{
    const std::string_view orezana = funkce::Orizni(hodnota);
    cil += "    <";
    cil += nazev;
    if (orezana.empty()) {
        cil += "/>\r\n";
        return;
    }
    cil += '>';
    PridejNahrazene(cil, orezana, NahradyXML);
    cil += "</";
    cil += nazev;
    cil += ">\r\n";
}

// A column of the listing: its name in lower case, whether it is an amount column, and the
// column whose text its cells show (the first of its name).
struct TSloupecVypisu {
    enum class TDruh { Text, Prijem, Vydaj };
    std::string Nazev;
    TDruh Druh = TDruh::Text;
    int Zdroj = 0;
};

std::vector<TSloupecVypisu> SloupceVypisu(const sqlitewrap::TSQLiteTable &tabulka)
{
    std::vector<TSloupecVypisu> sloupce;
    for (int i = 0; i < tabulka.ColCount(); ++i) {
        TSloupecVypisu s;
        s.Nazev = platform::MalaAscii(tabulka.FieldName(i));
        s.Druh = s.Nazev == "prijem" ? TSloupecVypisu::TDruh::Prijem
                 : s.Nazev == "vydaj" ? TSloupecVypisu::TDruh::Vydaj
                                      : TSloupecVypisu::TDruh::Text;
        s.Zdroj = tabulka.FieldIndex(tabulka.FieldName(i));
        sloupce.push_back(std::move(s));
    }
    return sloupce;
}

struct TSoucty {
    double Prijmy = 0;
    double Vydaje = 0;
};

// The head of the listing: the document's head with its style, the headings and the table's
// header row.
void HlavickaVypisu(std::string &text, const TUdajeVypisu &udaje,
                    const std::vector<TSloupecVypisu> &sloupce)
{
    PridejRadek(text, "<!DOCTYPE HTML>");
    PridejRadek(text, "<html lang=\"cs\">");
    PridejRadek(text, "<head>");
    PridejRadek(text, "<meta charset=\"utf-8\">");
    PridejRadek(text, "<title>Pokladní kniha</title>");
    PridejRadek(text, StylVypisu);
    PridejRadek(text, "</head>");
    PridejRadek(text, "<body>");
    PridejRadek(text, "<h1>Pokladní kniha</h1>");
    PridejRadek(text, "<h2>" + Entity(udaje.Nazev) + "</h2>");
    PridejRadek(text, "<table>");
    PridejRadek(text, "<thead>");
    PridejRadek(text, "  <tr>");
    for (const TSloupecVypisu &s : sloupce)
        PridejRadek(text, "    <th>" + Entity(s.Nazev) + "</th>");
    PridejRadek(text, "  </tr>");
    PridejRadek(text, "</thead>");
    PridejRadek(text, "  <tbody>");
}

// One table row per row of the result; returns the totals of the amount columns.
TSoucty RadkyVypisu(TZapisSouboru &zapis, sqlitewrap::TSQLiteTable &tabulka,
                    const std::vector<TSloupecVypisu> &sloupce)
{
    TSoucty soucty;
    std::string &text = zapis.Text();
    for (; !tabulka.Eof(); tabulka.Next()) {
        PridejRadek(text, "  <tr>");
        for (std::size_t i = 0; i < sloupce.size(); ++i) {
            const TSloupecVypisu &s = sloupce[i];
            text += "    <td";
            if (s.Druh != TSloupecVypisu::TDruh::Text) {
                (s.Druh == TSloupecVypisu::TDruh::Prijem ? soucty.Prijmy : soucty.Vydaje) +=
                    tabulka.FieldAsDouble(int(i));
                text += " class=\"doprava\"";
            }
            const std::string_view hodnota = tabulka.FieldAsStringView(s.Zdroj);
            if (funkce::Orizni(hodnota).empty()) {
                text += ">&nbsp;</td>\r\n";
            } else {
                text += '>';
                PridejEntity(text, hodnota);
                text += "</td>\r\n";
            }
        }
        PridejRadek(text, "  </tr>");
        zapis.Prubezne();
    }
    return soucty;
}

// The foot of the listing: the count, the totals in column order, the statement and the
// moment of writing.
void PatickaVypisu(std::string &text, const TUdajeVypisu &udaje,
                   const std::vector<TSloupecVypisu> &sloupce, std::int32_t pocet,
                   const TSoucty &soucty, const std::string &sql)
{
    const std::string mena = Entity(udaje.JednotkaMeny);
    PridejRadek(text, "  </tbody>");
    PridejRadek(text, "</table>");
    PridejRadek(text, "<p>Celkem záznamů: " + std::to_string(pocet) + "</p>");
    for (const TSloupecVypisu &s : sloupce) {
        if (s.Druh == TSloupecVypisu::TDruh::Prijem)
            PridejRadek(text, "<p>Celkem příjem: " + platform::FormatFloat("0.00", soucty.Prijmy)
                                  + " " + mena + "</p>");
        else if (s.Druh == TSloupecVypisu::TDruh::Vydaj)
            PridejRadek(text, "<p>Celkem výdaj: " + platform::FormatFloat("0.00", soucty.Vydaje)
                                  + " " + mena + "</p>");
    }
    PridejRadek(text, "<p>SQL dotaz: " + Entity(sql) + "</p>");
    PridejRadek(text, "<p>" + platform::FormatDateTime("d. m. yyyy hh:mm:ss", platform::Ted())
                          + "</p>");
    PridejRadek(text, "</body>");
    PridejRadek(text, "</html>");
}

// "yyyy-m-d" with a four-digit year and a calendar date, alone or before a time part (after
// a space or a "T"), written as "yyyy-mm-dd".
std::optional<std::string> PomlckoveDatum(const std::string &text)
{
    int casti[3] = {};
    const char *p = text.data();
    const char *konec = p + text.size();
    for (int i = 0; i < 3; ++i) {
        const auto [dalsi, chyba] = std::from_chars(p, konec, casti[i]);
        const auto cislic = dalsi - p;
        if (chyba != std::errc{} || (i == 0 ? cislic != 4 : cislic < 1 || cislic > 2))
            return std::nullopt;
        if (i < 2 && (dalsi == konec || *dalsi != '-'))
            return std::nullopt;
        if (i == 2 && dalsi != konec && *dalsi != ' ' && *dalsi != 'T')
            return std::nullopt;
        p = dalsi + 1;
    }
    try {
        return platform::FormatDateTime("yyyy-mm-dd",
                                        platform::EncodeDate(casti[0], casti[1], casti[2]));
    } catch (const platform::EConvertError &) {
        return std::nullopt;
    }
}

// An amount that a record may hold, read as the record dialog takes a typed one; nothing for
// any other text.
std::optional<double> CastkaZaznamu(const std::string &text)
{
    const std::optional<funkce::TPsanaCastka> c = funkce::RozeberCastku(text);
    if (!c || !c->Cela() || c->Zaporna || c->Desetin > DesetinCastky || c->Hodnota > NejvyssiCastka)
        return std::nullopt;
    return c->Hodnota;
}

// The record of the import being read: which fields it had and what its date gave.
struct TImportovanyZaznam {
    std::int32_t Rok = 0;
    // An amount that is no number makes the record fail like a missing one; of two elements
    // of one name the later counts.
    bool ChybnyPrijem = false;
    bool ChybnyVydaj = false;
};

// Binds one field element of a record: its name, whether it had content, and its text.
void PrevezmiPolozku(TSQLiteDatabase &db, std::string_view nazev, bool obsah,
                     const std::string &hodnota, TImportovanyZaznam &zaznam)
{
    if (nazev == NazvySloupcu[sloupec::Datum]) {
        if (obsah) {
            db.AddParamText(":Datum", DatumNaISO(hodnota));
            zaznam.Rok = RokZData(hodnota);
        }
    } else if (nazev == NazvySloupcu[sloupec::Popis]) {
        db.AddParamText(":Popis", obsah ? hodnota : "-");
    } else if (nazev == NazvySloupcu[sloupec::Prijem] || nazev == NazvySloupcu[sloupec::Vydaj]) {
        // An amount of white space alone reads as 0, like an empty element.
        const std::optional<double> castka =
            obsah && !funkce::Orizni(hodnota).empty() ? CastkaZaznamu(hodnota) : 0.0;
        (nazev == NazvySloupcu[sloupec::Prijem] ? zaznam.ChybnyPrijem : zaznam.ChybnyVydaj) =
            !castka;
        if (castka)
            db.AddParamFloat(":" + std::string(nazev), *castka);
    } else if (obsah) {
        db.AddParamText(":" + std::string(nazev), hodnota);
    }
}

// The import's file, open for reading from its start as many times as needed.
class TVstup {
public:
    explicit TVstup(const std::string &soubor) : soubor_(soubor)
    {
        // Not blocking on a pipe; only a plain file can be read twice.
        popisovac_ = ::open(soubor.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (popisovac_ < 0)
            Chyba(std::strerror(errno));
        struct stat s {};
        const char *vada = ::fstat(popisovac_, &s) != 0 ? std::strerror(errno)
                           : !S_ISREG(s.st_mode)                ? "not a file"
                           : s.st_size == 0                     ? "the file is empty"
                                                                : nullptr;
        if (vada) {
            ::close(popisovac_);
            Chyba(vada);
        }
    }
    ~TVstup() { ::close(popisovac_); }
    TVstup(const TVstup &) = delete;
    TVstup &operator=(const TVstup &) = delete;

    // The file from its start.
    int OdZacatku() const
    {
        if (::lseek(popisovac_, 0, SEEK_SET) != 0)
            Chyba(std::strerror(errno));
        return popisovac_;
    }

private:
    [[noreturn]] void Chyba(const std::string &popis) const
    {
        throw EChybaSouboru("Cannot import XML file \"" + soubor_ + "\": " + popis);
    }

    std::string soubor_;
    int popisovac_ = -1;
};

} // namespace

std::string DatumNaISO(const std::string &text)
{
    if (funkce::PocetZnaku('-', text) == 2)
        return PomlckoveDatum(text).value_or("2000-01-01");
    if (funkce::PocetZnaku('.', text) == 2)
        return platform::FormatDateTime("yyyy-mm-dd", funkce::TextNaDatum(text));
    return "2000-01-01";
}

std::int32_t RokZData(const std::string &text)
{
    if (funkce::PocetZnaku('-', text) == 2)
        return PomlckoveDatum(text) ? funkce::TextNaCeleCislo(text.substr(0, 4)) : RokBezData;
    if (funkce::PocetZnaku('.', text) == 2)
        return static_cast<int>(funkce::TextNaDatum(text).year());
    return RokBezData;
}

TVysledekImportu ImportujXML(const std::string &soubor, const std::string &souborXML,
                             std::int32_t rok)
{
    TSQLiteDatabase db(soubor);
    const TVstup vstup(souborXML);

    // The whole file is checked first, so that a fault anywhere in it stops the import
    // before anything is inserted.
    {
        TCteckaXML kontrola(vstup.OdZacatku(), souborXML);
        while (kontrola.Dalsi()) {
        }
    }

    // Then read again: every element under the document element is a record, and of its
    // child elements those of the eight names are its fields; a field's value is the text
    // of all its descendants, gathered as the reader passes them.
    TCteckaXML ctecka(vstup.OdZacatku(), souborXML);
    TImportovanyZaznam zaznam;
    std::string_view polozka;   // the field being read; empty outside a field
    bool obsah = false;
    std::string hodnota;

    const std::string insert(SqlVlozZaznam);
    TVysledekImportu vysledek;
    const auto ukonciZaznam = [&] {
        // A record with a date of another year belongs elsewhere; one without a date that
        // can be read, or with an amount that cannot, is not imported either.
        const bool datum = zaznam.Rok != 0 && zaznam.Rok != RokBezData;
        if (datum && zaznam.Rok != rok) {
            ++vysledek.JinehoRoku;
            ++vysledek.Nevlozeno;
            return;
        }
        if (!datum || zaznam.ChybnyPrijem || zaznam.ChybnyVydaj) {
            ++vysledek.Nevlozeno;
            return;
        }
        try {
            db.ExecSQL(insert);
        } catch (const sqlitewrap::ESQLiteException &e) {
            // A record that breaks a rule of the table (a document number the period already
            // has, a missing number, description or amount) is skipped and counted; any other
            // failure (a full disk, a read-only or locked file) ends the import.
            if (e.Kod() != sqlitewrap::KodPorusenePodminky)
                throw;
            ++vysledek.Nevlozeno;
        }
    };

    while (ctecka.Dalsi()) {
        const int hloubka = ctecka.Hloubka();
        switch (ctecka.Uzel()) {
        case TCteckaXML::TUzel::Element:
            if (hloubka == 1) {
                db.ParamsClear();
                zaznam = {};
                if (ctecka.Prazdny())
                    ukonciZaznam();
            } else if (hloubka == 2) {
                // Every column but Id is a field.
                const auto nazev = std::find(NazvySloupcu.begin() + sloupec::Datum,
                                             NazvySloupcu.end(), ctecka.Nazev());
                polozka = nazev == NazvySloupcu.end() ? std::string_view() : *nazev;
                obsah = false;
                hodnota.clear();
                if (!polozka.empty() && ctecka.Prazdny()) {
                    PrevezmiPolozku(db, polozka, false, hodnota, zaznam);
                    polozka = {};
                }
            } else {
                obsah = true;
            }
            break;
        case TCteckaXML::TUzel::Text:
            if (hloubka > 2 && !polozka.empty()) {
                obsah = true;
                hodnota += ctecka.Text();
            }
            break;
        case TCteckaXML::TUzel::KonecElementu:
            if (hloubka == 2 && !polozka.empty()) {
                PrevezmiPolozku(db, polozka, obsah, hodnota, zaznam);
                polozka = {};
            } else if (hloubka == 1) {
                ukonciZaznam();
            }
            break;
        case TCteckaXML::TUzel::Jiny:
            // A comment or a processing instruction is content too, without text.
            if (hloubka > 2)
                obsah = true;
            break;
        }
    }
    return vysledek;
}

void ExportujXML(const std::string &soubor, const std::string &sql, const std::string &vystup)
{
    TSQLiteDatabase db(soubor);
    const auto tabulka = db.GetTable(sql);
    const int sloupcu = tabulka->ColCount();

    TZapisSouboru zapis(vystup);
    std::string &text = zapis.Text();
    PridejRadek(text, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    PridejRadek(text, "<data>");
    while (!tabulka->Eof()) {
        PridejRadek(text, "  <zaznam>");
        // The columns by position, whatever the result calls them; the amounts as numbers.
        for (int s = 0; s < sloupec::Pocet; ++s) {
            const bool je = s < sloupcu;
            if (JeCastka(s))
                PridejPolozkuXML(text, NazvySloupcu[s],
                                 platform::FormatFloat("0.00", je ? tabulka->FieldAsDouble(s) : 0.0));
            else
                PridejPolozkuXML(text, NazvySloupcu[s],
                                 je ? tabulka->FieldAsStringView(s) : std::string_view());
        }
        PridejRadek(text, "  </zaznam>");
        zapis.Prubezne();
        tabulka->Next();
    }
    PridejRadek(text, "</data>");
    zapis.Dokonci();
}

void ExportujHTML(const std::string &soubor, const std::string &sql, const std::string &vystup,
                  const TUdajeVypisu &udaje)
{
    TSQLiteDatabase db(soubor);
    const auto tabulka = db.GetTable(sql);
    const std::vector<TSloupecVypisu> sloupce = SloupceVypisu(*tabulka);

    TZapisSouboru zapis(vystup);
    HlavickaVypisu(zapis.Text(), udaje, sloupce);
    const TSoucty soucty = RadkyVypisu(zapis, *tabulka, sloupce);
    PatickaVypisu(zapis.Text(), udaje, sloupce, tabulka->RowCount(), soucty, sql);
    zapis.Dokonci();
}

} // namespace databaze
