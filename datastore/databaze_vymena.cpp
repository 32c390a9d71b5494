#include "databaze_vymena.h"

#include "SQLiteWrap.h"
#include "common/funkce.h"
#include "platform/format.h"
#include "platform/hodiny.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>

namespace databaze {

namespace {

using sqlitewrap::TSQLiteDatabase;

std::function<TUdajeVypisu()> &ZdrojUdajuVypisu()
{
    static std::function<TUdajeVypisu()> zdroj;
    return zdroj;
}

const char *const InsertZaznamu =
    "INSERT INTO Data(Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, "
    "Prijem, Vydaj) VALUES(:Datum, :CisloDokladu, :Popis, :Platce_prijemce, :Pzn_kod, "
    ":UctovaciPredpis, :Prijem, :Vydaj);";

// The elements of a record, in the column order of table Data.
constexpr std::array<const char *, 9> PolozkyZaznamu = {
    "Id", "Datum", "CisloDokladu", "Popis", "Platce_prijemce", "Pzn_kod", "UctovaciPredpis",
    "Prijem", "Vydaj"};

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

bool JeBila(char ch)
{
    return static_cast<unsigned char>(ch) <= ' ';
}

// The text without the bytes of code 32 or below at both ends.
std::string_view Orizni(std::string_view s)
{
    while (!s.empty() && JeBila(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && JeBila(s.back()))
        s.remove_suffix(1);
    return s;
}

// Appends the text with the characters that XML and HTML reserve written as entities.
void PridejEntity(std::string &cil, std::string_view s)
{
    while (!s.empty()) {
        const std::size_t i = s.find_first_of("&<>");
        cil += s.substr(0, i);
        if (i == std::string_view::npos)
            return;
        cil += s[i] == '&' ? "&amp;" : s[i] == '<' ? "&lt;" : "&gt;";
        s.remove_prefix(i + 1);
    }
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
void PridejPolozkuXML(std::string &cil, const char *nazev, std::string_view hodnota)
{
    const std::string_view orezana = Orizni(hodnota);
    cil += "    <";
    cil += nazev;
    if (orezana.empty()) {
        cil += "/>\r\n";
        return;
    }
    cil += '>';
    PridejEntity(cil, orezana);
    cil += "</";
    cil += nazev;
    cil += ">\r\n";
}

std::string MalaPismena(std::string s)
{
    for (char &ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

// Writes a file as it is produced, through a temporary file beside it that replaces the file
// only once everything was written: a failure leaves the old file as it was, and a long
// listing never has to be held in memory as a whole.
class TZapisSouboru {
public:
    explicit TZapisSouboru(const std::string &soubor)
        : m_soubor(soubor), m_docasny(soubor + ".tmp"),
          m_out(m_docasny, std::ios::binary | std::ios::trunc)
    {
        if (!m_out)
            throw EChybaSouboru("Cannot create file \"" + m_soubor + "\"");
    }

    ~TZapisSouboru()
    {
        if (!m_hotovo) {
            m_out.close();
            std::remove(m_docasny.c_str());
        }
    }

    TZapisSouboru(const TZapisSouboru &) = delete;
    TZapisSouboru &operator=(const TZapisSouboru &) = delete;

    // The text still to be written; callers append to it.
    std::string &Text() { return m_text; }

    // Hands a large enough piece of the text to the file.
    void Prubezne()
    {
        if (m_text.size() >= 1 << 16)
            Vyprazdni();
    }

    void Dokonci()
    {
        Vyprazdni();
        m_out.close();
        if (!m_out || std::rename(m_docasny.c_str(), m_soubor.c_str()) != 0)
            throw EChybaSouboru("Cannot write file \"" + m_soubor + "\"");
        m_hotovo = true;
    }

private:
    void Vyprazdni()
    {
        m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        if (!m_out)
            throw EChybaSouboru("Cannot write file \"" + m_soubor + "\"");
        m_text.clear();
    }

    std::string m_soubor;
    std::string m_docasny;
    std::ofstream m_out;
    std::string m_text;
    bool m_hotovo = false;
};

// The text of all descendants of the node, in document order.
void PridejTextUzlu(std::string &cil, const pugi::xml_node &uzel)
{
    for (const pugi::xml_node &dite : uzel.children()) {
        if (dite.type() == pugi::node_pcdata || dite.type() == pugi::node_cdata)
            cil += dite.value();
        else
            PridejTextUzlu(cil, dite);
    }
}

// An amount of the import: a decimal number with a comma or a full stop as its separator.
std::optional<double> CtiCastku(std::string_view text)
{
    std::string s(Orizni(text));
    for (char &ch : s)
        if (ch == ',')
            ch = '.';
    double x = 0;
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), x,
                                                std::chars_format::fixed);
    if (s.empty() || chyba != std::errc{} || konec != s.data() + s.size() || !std::isfinite(x))
        return std::nullopt;
    return x;
}

// "yyyy-m-d" with a four-digit year and a calendar date, written as "yyyy-mm-dd".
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
        if (i == 2 && dalsi != konec)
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

} // namespace

void NastavZdrojUdajuVypisu(std::function<TUdajeVypisu()> zdroj)
{
    ZdrojUdajuVypisu() = std::move(zdroj);
}

std::string DatumNaISO(const std::string &text)
{
    if (funkce::PocetZnaku('-', text) == 2) {
        if (auto datum = PomlckoveDatum(text))
            return *datum;
        return text.substr(0, 10);
    }
    if (funkce::PocetZnaku('.', text) == 2)
        return platform::FormatDateTime("yyyy-mm-dd", funkce::TextNaDatum(text));
    return "2000-01-01";
}

std::int32_t RokZData(const std::string &text)
{
    if (funkce::PocetZnaku('-', text) == 2)
        return funkce::TextNaCeleCislo(text.substr(0, 4));
    if (funkce::PocetZnaku('.', text) == 2)
        return static_cast<int>(funkce::TextNaDatum(text).year());
    return 9999;
}

void ImportujXML(const std::string &soubor, const std::string &souborXML, std::int32_t rok)
{
    TSQLiteDatabase db(soubor);

    pugi::xml_document dokument;
    const pugi::xml_parse_result precteno = dokument.load_file(souborXML.c_str());
    if (!precteno) {
        std::string zprava = "Cannot import XML file \"" + souborXML + "\": " +
                             precteno.description();
        if (precteno.status != pugi::status_file_not_found &&
            precteno.status != pugi::status_io_error &&
            precteno.status != pugi::status_out_of_memory)
            zprava += " (at byte " + std::to_string(precteno.offset) + ")";
        throw EChybaSouboru(zprava);
    }

    for (const pugi::xml_node &zaznam : dokument.document_element().children()) {
        db.ParamsClear();
        std::int32_t rokZaznamu = 0;
        // An amount that is no number makes the record fail like a missing one.
        bool chybnyPrijem = false;
        bool chybnyVydaj = false;

        for (const pugi::xml_node &polozka : zaznam.children()) {
            const std::string_view nazev = polozka.name();
            const bool obsah = !polozka.first_child().empty();
            std::string hodnota;
            if (obsah)
                PridejTextUzlu(hodnota, polozka);

            if (nazev == "Datum") {
                if (obsah) {
                    db.AddParamText(":Datum", DatumNaISO(hodnota));
                    rokZaznamu = RokZData(hodnota);
                }
            } else if (nazev == "CisloDokladu" || nazev == "Platce_prijemce" ||
                       nazev == "Pzn_kod" || nazev == "UctovaciPredpis") {
                if (obsah)
                    db.AddParamText(":" + std::string(nazev), hodnota);
            } else if (nazev == "Popis") {
                db.AddParamText(":Popis", obsah ? hodnota : "-");
            } else if (nazev == "Prijem" || nazev == "Vydaj") {
                const std::optional<double> castka = obsah ? CtiCastku(hodnota) : 0.0;
                if (nazev == "Prijem")
                    chybnyPrijem = !castka;
                else
                    chybnyVydaj = !castka;
                if (castka)
                    db.AddParamFloat(":" + std::string(nazev), *castka);
            }
        }

        if (rokZaznamu != rok || chybnyPrijem || chybnyVydaj)
            continue;
        try {
            db.ExecSQL(InsertZaznamu);
        } catch (const sqlitewrap::ESQLiteException &) {
            // A record that cannot be inserted (duplicate or missing document number,
            // missing description or amount) is skipped.
        }
    }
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
        for (int i = 0; i < 7; ++i)
            PridejPolozkuXML(text, PolozkyZaznamu[i], i < sloupcu ? tabulka->FieldAsString(i) : "");
        for (int i = 7; i < 9; ++i)
            PridejPolozkuXML(text, PolozkyZaznamu[i],
                             platform::FormatFloat("0.00",
                                                   i < sloupcu ? tabulka->FieldAsDouble(i) : 0.0));
        PridejRadek(text, "  </zaznam>");
        zapis.Prubezne();
        tabulka->Next();
    }
    PridejRadek(text, "</data>");
    zapis.Dokonci();
}

void ExportujHTML(const std::string &soubor, const std::string &sql, const std::string &vystup)
{
    TUdajeVypisu udaje;
    if (ZdrojUdajuVypisu())
        udaje = ZdrojUdajuVypisu()();

    TSQLiteDatabase db(soubor);
    const auto tabulka = db.GetTable(sql);
    const int sloupcu = tabulka->ColCount();
    std::vector<std::string> nazvy;
    std::vector<std::string> malymi;
    for (int i = 0; i < sloupcu; ++i) {
        nazvy.push_back(tabulka->FieldName(i));
        malymi.push_back(MalaPismena(nazvy.back()));
    }

    TZapisSouboru zapis(vystup);
    std::string &text = zapis.Text();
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
    for (const std::string &nazev : malymi)
        PridejRadek(text, "    <th>" + Entity(nazev) + "</th>");
    PridejRadek(text, "  </tr>");
    PridejRadek(text, "</thead>");
    PridejRadek(text, "  <tbody>");

    double prijmy = 0;
    double vydaje = 0;
    while (!tabulka->Eof()) {
        PridejRadek(text, "  <tr>");
        for (int i = 0; i < sloupcu; ++i) {
            const bool prijem = malymi[i] == "prijem";
            const bool vydaj = malymi[i] == "vydaj";
            if (prijem)
                prijmy += tabulka->FieldAsDouble(i);
            else if (vydaj)
                vydaje += tabulka->FieldAsDouble(i);

            const std::string hodnota = tabulka->FieldAsStringByName(nazvy[i]);
            text += "    <td";
            if (prijem || vydaj)
                text += " class=\"doprava\"";
            if (Orizni(hodnota).empty()) {
                text += ">&nbsp;</td>\r\n";
            } else {
                text += '>';
                PridejEntity(text, hodnota);
                text += "</td>\r\n";
            }
        }
        PridejRadek(text, "  </tr>");
        zapis.Prubezne();
        tabulka->Next();
    }

    const std::string mena = Entity(udaje.JednotkaMeny);
    PridejRadek(text, "  </tbody>");
    PridejRadek(text, "</table>");
    PridejRadek(text, "<p>Celkem záznamů: " + std::to_string(tabulka->RowCount()) + "</p>");
    for (const std::string &nazev : malymi) {
        if (nazev == "prijem")
            PridejRadek(text, "<p>Celkem příjem: " + platform::FormatFloat("0.00", prijmy) + " " +
                                  mena + "</p>");
        else if (nazev == "vydaj")
            PridejRadek(text, "<p>Celkem výdaj: " + platform::FormatFloat("0.00", vydaje) + " " +
                                  mena + "</p>");
    }
    PridejRadek(text, "<p>SQL dotaz: " + Entity(sql) + "</p>");
    PridejRadek(text, "<p>" + platform::FormatDateTime("d. m. yyyy hh:mm:ss", platform::Ted()) +
                          "</p>");
    PridejRadek(text, "</body>");
    PridejRadek(text, "</html>");
    zapis.Dokonci();
}

} // namespace databaze
