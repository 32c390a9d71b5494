// Export of 10,000 records as records XML and as the HTML listing, and their import, each
// beside a bare C loop over the same libraries that does the same work: the exports' loops
// step the same SELECT, trim, escape, format the amounts and write the same bytes through a
// temporary file and a rename (the outputs are checked to be identical); the import's loop
// reads the same file with libxml2's reader and runs the same INSERT for every record (the
// stored rows are checked to be the same). Everything lives in a folder in memory.
//     bench_vymena [--check] [RECORDS]

#include "obdobi.h"
#include "srovnani.h"

#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"
#include "platform/format.h"
#include "platform/hodiny.h"

#include <libxml/xmlreader.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// The one query both sides of each export run. The bare XML loop reads its columns by position, so
// it relies on the table's column order matching its list of element names.
const char *const dotaz = "SELECT * FROM Data";

// Reads the whole file as bytes, so the comparisons see line ends and encoding exactly as written.
std::string CtiSoubor(const std::string &soubor)
{
    std::ifstream in(soubor, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---------------------------------------------------------------------------------------------
// The bare loops' plain C output: a buffer written to a temporary file that replaces the target.

struct TVystup {
    int fd = -1;
    std::string docasny;
    std::string cil;
    // A 64 KiB buffer. Bytes reach the file only when the next piece would not fit, or when
    // Dokonci flushes.
    char buf[1 << 16];
    std::size_t pouzito = 0;

    // The temporary file is the target's name with ".holy" appended. It lies in the same folder,
    // so the rename stays within one file system.
    explicit TVystup(const std::string &soubor) : docasny(soubor + ".holy"), cil(soubor)
    {
        // O_EXCL makes the open fail if a file of that name already exists. O_CLOEXEC keeps the
        // descriptor out of spawned processes.
        fd = open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    void Vyprazdni()
    {
        // A short or failed write aborts the benchmark rather than leaving a partial file to be
        // compared.
        if (write(fd, buf, pouzito) != ssize_t(pouzito))
            std::abort();
        pouzito = 0;
    }
    void Zapis(const char *s, std::size_t n)
    {
        if (pouzito + n > sizeof buf)
            Vyprazdni();
        std::memcpy(buf + pouzito, s, n);
        pouzito += n;
    }
    void Zapis(const char *s) { Zapis(s, std::strlen(s)); }
    void Znak(char c) { Zapis(&c, 1); }
    // Must be the last call. It flushes the remainder, closes the file and only then renames it
    // over the target, so the target is never seen half written.
    void Dokonci()
    {
        Vyprazdni();
        close(fd);
        rename(docasny.c_str(), cil.c_str());
    }
};

// The text escaped for XML (control characters as spaces, a CR as a reference) or HTML:
// runs of bytes that stay as they are written at once.
void HolyText(TVystup &v, const unsigned char *s, int n, bool xml)
{
    // Built once per variant: a nonzero entry marks a byte that cannot be written as it is.
    static const auto tabulka = [](bool proXML) {
        char t[256] = {};
        t[int('&')] = t[int('<')] = t[int('>')] = 1;
        if (proXML) {
            for (int c = 0; c < 32; ++c)
                t[c] = 1;
            // In XML, tab and LF stay as they are. CR stays marked and becomes a character
            // reference. The other control bytes and 127 become spaces.
            t[int('\t')] = t[int('\n')] = 0;
            t[127] = 1;
        }
        return std::string(t, 256);
    };
    static const std::string proXML = tabulka(true);
    static const std::string proHTML = tabulka(false);
    const char *t = xml ? proXML.data() : proHTML.data();
    // Start of the run of plain bytes not yet written. For "a<b", the run "a" is written when '<'
    // is met, then "&lt;", and the write after the loop adds "b".
    int usek = 0;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = s[i];
        if (!t[c])
            continue;
        v.Zapis(reinterpret_cast<const char *>(s + usek), std::size_t(i - usek));
        usek = i + 1;
        v.Zapis(c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '\r' ? "&#13;" : " ");
    }
    // Writes the tail run; a text with no marked byte goes out in this single write.
    v.Zapis(reinterpret_cast<const char *>(s + usek), std::size_t(n - usek));
}

void Orizni(const unsigned char *&s, int &n)
{
    // Drops every byte up to and including space from both ends, control bytes included. A text
    // made only of such bytes ends with n of 0.
    while (n > 0 && s[0] <= ' ')
        ++s, --n;
    while (n > 0 && s[n - 1] <= ' ')
        --n;
}

// An amount with two decimals and the decimal comma.
int HolaCastka(char *buf, std::size_t velikost, double x)
{
    // For 1500 this gives "1500.00", which becomes "1500,00". The count snprintf reports is used
    // by the caller as the text's length.
    const int n = std::snprintf(buf, velikost, "%.2f", x);
    if (char *tecka = std::strchr(buf, '.'))
        *tecka = ',';
    return n;
}

// Writes one zaznam element per row, with nine child elements in the query's column order, each
// line ended by CR LF.
void HolyExportXML(const std::string &databaze, const std::string &soubor)
{
    static const char *const nazvy[] = {"Id",      "Datum",           "CisloDokladu",
                                        "Popis",   "Platce_prijemce", "Pzn_kod",
                                        "UctovaciPredpis", "Prijem", "Vydaj"};
    sqlite3 *db = nullptr;
    sqlite3_open(databaze.c_str(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, dotaz, -1, &st, nullptr);
    TVystup v(soubor);
    v.Zapis("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<data>\r\n");
    while (sqlite3_step(st) == SQLITE_ROW) {
        v.Zapis("  <zaznam>\r\n");
        for (int c = 0; c < 9; ++c) {
            char buf[64];
            const unsigned char *s;
            int n;
            // Columns 7 and 8 are the amounts, read as doubles and written with two decimals and a
            // comma. The rest come from SQLite's text of the value.
            if (c >= 7) {
                n = HolaCastka(buf, sizeof buf, sqlite3_column_double(st, c));
                s = reinterpret_cast<const unsigned char *>(buf);
            } else {
                // For a NULL column SQLite gives a null pointer and 0 bytes. Orizni leaves both as
                // they are, so the field comes out as an empty element.
                s = sqlite3_column_text(st, c);
                n = sqlite3_column_bytes(st, c);
            }
            Orizni(s, n);
            v.Zapis("    <");
            v.Zapis(nazvy[c]);
            // A value that is empty after trimming is written as a self-closing element. The
            // import reads it back as an empty string, not as NULL.
            if (n == 0) {
                v.Zapis("/>\r\n");
                continue;
            }
            v.Znak('>');
            HolyText(v, s, n, true);
            v.Zapis("</");
            v.Zapis(nazvy[c]);
            v.Zapis(">\r\n");
        }
        v.Zapis("  </zaznam>\r\n");
    }
    v.Zapis("</data>\r\n");
    v.Dokonci();
    sqlite3_finalize(st);
    sqlite3_close(db);
}

const char *const StylVypisu =
    "<style type=\"text/css\">\r\nbody {\r\n  font-family:  Arial, sans-serif;\r\n"
    "  font-size: 10pt;\r\n  font-style: normal;\r\n  padding: 10px;\r\n  margin: 0;\r\n}\r\n"
    "h1 {\r\n  text-align: center;\r\n  font-weight: normal;\r\n  font-size: 12pt;\r\n"
    "  color: rgb(255,255,255);\r\n  padding: 10px;\r\n  background-color: rgb(90, 135, 170);"
    "\r\n}\r\nh2 {\r\n  font-size: 11pt;\r\n  color: rgb(60, 105, 140);\r\n}\r\np {\r\n"
    "  font-size: 10pt;\r\n  color: rgb(40, 40, 40);\r\n}\r\ntable, th, td {\r\n"
    "  border: 1px solid rgb(210, 210, 225);\r\n  border-collapse: collapse;\r\n}\r\n"
    "table {\r\n  margin-top: 15px;\r\n  margin-bottom: 10px;\r\n}\r\nth {\r\n"
    "  background: rgb(170, 170, 180);\r\n  color: rgb(245, 245, 245)\r\n}\r\ntd {\r\n"
    "  vertical-align: top;\r\n  color: rgb(40, 40, 40);\r\n}\r\nth, td {\r\n"
    "  padding: 3px 5px;\r\n}\r\n  th.doprava, td.doprava {\r\n  text-align: right;\r\n}\r\n"
    "</style>\r\n";

void HolyExportHTML(const std::string &databaze, const std::string &soubor)
{
    sqlite3 *db = nullptr;
    sqlite3_open(databaze.c_str(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, dotaz, -1, &st, nullptr);
    const int sloupcu = sqlite3_column_count(st);
    char nazvy[16][32];
    int druh[16];   // 0 text, 1 receipts, 2 expenditures
    for (int c = 0; c < sloupcu; ++c) {
        // Copies each name, cut to 31 bytes, and lower-cases its ASCII letters in place, so the
        // header cells are lower-case too.
        std::snprintf(nazvy[c], sizeof nazvy[c], "%s", sqlite3_column_name(st, c));
        for (char *p = nazvy[c]; *p; ++p)
            if (*p >= 'A' && *p <= 'Z')
                *p = char(*p - 'A' + 'a');
        // Only "prijem" and "vydaj" get a kind. For "Prijem", the lower-cased copy matches, so its
        // cells get the right-aligned class.
        druh[c] = !std::strcmp(nazvy[c], "prijem") ? 1 : !std::strcmp(nazvy[c], "vydaj") ? 2 : 0;
    }

    TVystup v(soubor);
    v.Zapis("<!DOCTYPE HTML>\r\n<html lang=\"cs\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
            "<title>Pokladní kniha</title>\r\n");
    v.Zapis(StylVypisu);
    v.Zapis("</head>\r\n<body>\r\n<h1>Pokladní kniha</h1>\r\n<h2>Obec Lhota</h2>\r\n"
            "<table>\r\n<thead>\r\n  <tr>\r\n");
    for (int c = 0; c < sloupcu; ++c) {
        v.Zapis("    <th>");
        v.Zapis(nazvy[c]);
        v.Zapis("</th>\r\n");
    }
    v.Zapis("  </tr>\r\n</thead>\r\n  <tbody>\r\n");
    // Indexed by kind. Text columns add 0 to entry 0, which is never printed.
    double soucet[3] = {};
    int radku = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++radku;
        v.Zapis("  <tr>\r\n");
        for (int c = 0; c < sloupcu; ++c) {
            v.Zapis(druh[c] ? "    <td class=\"doprava\"" : "    <td");
            soucet[druh[c]] += druh[c] ? sqlite3_column_double(st, c) : 0;
            // Amounts in the cells are SQLite's own text of the value, unlike the totals, which go
            // through HolaCastka.
            const unsigned char *s = sqlite3_column_text(st, c);
            const int n = sqlite3_column_bytes(st, c);
            const unsigned char *o = s;
            int m = n;
            Orizni(o, m);
            // The trimmed copy only decides whether the cell is empty. An empty cell holds a
            // non-breaking space.
            if (m == 0) {
                v.Zapis(">&nbsp;</td>\r\n");
                continue;
            }
            v.Znak('>');
            // A non-empty cell is written from the untrimmed text, with surrounding spaces kept.
            // It is escaped for HTML, where control bytes pass through.
            HolyText(v, s, n, false);
            v.Zapis("</td>\r\n");
        }
        v.Zapis("  </tr>\r\n");
    }
    char buf[256];
    std::snprintf(buf, sizeof buf, "  </tbody>\r\n</table>\r\n<p>Celkem záznamů: %d</p>\r\n",
                  radku);
    v.Zapis(buf);
    for (int c = 0; c < sloupcu; ++c)
        if (druh[c]) {
            char castka[64];
            HolaCastka(castka, sizeof castka, soucet[druh[c]]);
            std::snprintf(buf, sizeof buf, "<p>Celkem %s: %s CZK</p>\r\n",
                          druh[c] == 1 ? "příjem" : "výdaj", castka);
            v.Zapis(buf);
        }
    // The timestamp is fixed text. main sets the program's clock to the same moment, so the two
    // listings match byte for byte.
    std::snprintf(buf, sizeof buf,
                  "<p>SQL dotaz: %s</p>\r\n<p>5. 3. 2025 14:07:09</p>\r\n</body>\r\n</html>\r\n",
                  dotaz);
    v.Zapis(buf);
    v.Dokonci();
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// ---------------------------------------------------------------------------------------------
// The bare import: one pass of libxml2's reader, the record's fields gathered by name, one
// prepared INSERT run for every record of the year.

void HolyImport(const std::string &databaze, const std::string &soubor)
{
    // Field names in the order of the INSERT's parameters: index i binds parameter i+1. Id is not
    // listed, so its text is skipped.
    static const char *const pole[] = {"Datum", "CisloDokladu", "Popis", "Platce_prijemce",
                                       "Pzn_kod", "UctovaciPredpis", "Prijem", "Vydaj"};
    sqlite3 *db = nullptr;
    sqlite3_open(databaze.c_str(), &db);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, databaze::SqlVlozZaznam.data(), -1, &st, nullptr);
    // XML_PARSE_NONET keeps the reader from fetching anything over the network.
    xmlTextReaderPtr r = xmlReaderForFile(soubor.c_str(), nullptr, XML_PARSE_NONET);
    std::string hodnoty[8];
    bool ma[8] = {};
    int polozka = -1;
    while (xmlTextReaderRead(r) == 1) {
        const int typ = xmlTextReaderNodeType(r);
        const int hloubka = xmlTextReaderDepth(r);
        // Depth 1 is a record element. A new record clears which fields were seen; each value is
        // cleared only when its own element appears.
        if (typ == XML_READER_TYPE_ELEMENT && hloubka == 1) {
            for (int i = 0; i < 8; ++i)
                ma[i] = false;
        } else if (typ == XML_READER_TYPE_ELEMENT && hloubka == 2) {
            // An element not in the list sets the index to -1, so text under it is dropped instead
            // of being added to the previous field.
            polozka = -1;
            const char *nazev = reinterpret_cast<const char *>(xmlTextReaderConstName(r));
            for (int i = 0; i < 8; ++i)
                if (!std::strcmp(nazev, pole[i]))
                    polozka = i;
            if (polozka >= 0) {
                ma[polozka] = true;
                hodnoty[polozka].clear();
            }
        } else if (typ == XML_READER_TYPE_TEXT && hloubka == 3 && polozka >= 0) {
            // Text is appended rather than assigned, so a value that arrives as more than one text
            // node is joined.
            hodnoty[polozka] += reinterpret_cast<const char *>(xmlTextReaderConstValue(r));
        } else if (typ == XML_READER_TYPE_END_ELEMENT && hloubka == 1) {
            // At the end of a record, a record with no Datum is skipped without an insert. So is
            // one whose first four characters do not read as 2025.
            if (!ma[0] || std::atoi(hodnoty[0].substr(0, 4).c_str()) != 2025)
                continue;
            // The six text fields are bound without copying. SQLITE_STATIC holds because hodnoty
            // stays unchanged until after the step and reset. Missing fields bind NULL; present
            // but empty ones bind empty text.
            for (int i = 0; i < 6; ++i)
                if (ma[i])
                    sqlite3_bind_text(st, i + 1, hodnoty[i].data(), int(hodnoty[i].size()),
                                      SQLITE_STATIC);
                else
                    sqlite3_bind_null(st, i + 1);
            for (int i = 6; i < 8; ++i) {
                // A missing amount counts as 0. The decimal comma becomes a point for strtod, so
                // "1500,00" binds 1500.0.
                std::string castka = ma[i] ? hodnoty[i] : "0";
                if (const auto carka = castka.find(','); carka != std::string::npos)
                    castka[carka] = '.';
                sqlite3_bind_double(st, i + 1, std::strtod(castka.c_str(), nullptr));
            }
            // Every record rebinds all eight parameters, so reset, which keeps bindings, leaves
            // nothing from the previous record.
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    }
    xmlFreeTextReader(r);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// What a period holds, to compare two imports.
std::string ObsahObdobi(const std::string &databaze)
{
    sqlite3 *db = nullptr;
    sqlite3_open(databaze.c_str(), &db);
    sqlite3_stmt *st = nullptr;
    // Gives one text: the count, both totals, and every row's fields with its amounts' types. A
    // row with any NULL text field concatenates to NULL and group_concat leaves it out, while
    // count and totals still include it.
    sqlite3_prepare_v2(db,
                       "SELECT count(*) || '|' || total(Prijem) || '|' || total(Vydaj) || '|' || "
                       "group_concat(Datum || CisloDokladu || Popis || Platce_prijemce || Pzn_kod "
                       "|| UctovaciPredpis || typeof(Prijem) || typeof(Vydaj), ';') FROM Data",
                       -1, &st, nullptr);
    sqlite3_step(st);
    const auto *t = sqlite3_column_text(st, 0);
    // On an empty table group_concat gives NULL, which turns the whole text NULL; that becomes an
    // empty string here.
    std::string obsah = t ? reinterpret_cast<const char *>(t) : "";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return obsah;
}

} // namespace

int main(int argc, char **argv)
{
    const srovnani::TBeh beh(argc, argv, 1, "[--check] [RECORDS]");
    const int pocetZaznamu = beh.Cislo(0, 10000, 200);
    platform::FormatSettings() = platform::TFormatSettings::Czech();
    // Fixes the clock at the moment whose text the bare HTML listing writes, so the two footers
    // match.
    platform::NastavHodiny([] { return platform::TDatumCas(std::chrono::year{2025} / 3 / 5, 14, 7, 9); });

    const srovnani::TSlozka slozka;
    const std::string obdobi = slozka.Soubor("BrevantaLux2025.sqlite");
    testpodpora::VytvorObdobi(obdobi, pocetZaznamu, 0, testpodpora::PlneZaznamyRoku(2025));
    const std::string nasXML = slozka.Soubor("nas.xml"), holyXML = slozka.Soubor("holy.xml");
    const std::string nasHTML = slozka.Soubor("nas.html"), holyHTML = slozka.Soubor("holy.html");
    const std::string cil = slozka.Soubor("import.sqlite");
    const databaze::TUdajeVypisu udaje{"Obec Lhota", "CZK"};

    // Both sides of each export write the same bytes, and both imports store the same rows.
    databaze::ExportujXML(obdobi, dotaz, nasXML);
    HolyExportXML(obdobi, holyXML);
    // Our XML file is checked first, and that same file feeds both imports. Any difference in
    // stored rows therefore comes from the imports alone.
    srovnani::Shoda(CtiSoubor(nasXML), CtiSoubor(holyXML), "the bytes of the XML export");
    databaze::ExportujHTML(obdobi, dotaz, nasHTML, udaje);
    HolyExportHTML(obdobi, holyHTML);
    srovnani::Shoda(CtiSoubor(nasHTML), CtiSoubor(holyHTML), "the bytes of the HTML listing");
    // The target is made anew before each import, so both imports start from the same state and
    // their contents can be compared.
    testpodpora::VytvorObdobi(cil);
    databaze::ImportujXML(cil, nasXML, 2025);
    const std::string importovano = ObsahObdobi(cil);
    // Only our import's count is checked here. The bare import is held to the same rows by the
    // content comparison that follows.
    srovnani::Over(databaze::SpoctiZaznamy(cil) == pocetZaznamu, "our import lost records");
    testpodpora::VytvorObdobi(cil);
    HolyImport(cil, nasXML);
    srovnani::Shoda(importovano, ObsahObdobi(cil), "the imported rows");

    // Given to both import entries alike, so whatever it prepares is the same for both sides.
    const auto novyCil = [&] { testpodpora::VytvorObdobi(cil); };
    const std::string velikost = " " + std::to_string(pocetZaznamu);
    const int neuspechu = srovnani::Porovnej({
        {"ExportujXML" + velikost,
         {{}, [&] { databaze::ExportujXML(obdobi, dotaz, nasXML); }},
         {{}, [&] { HolyExportXML(obdobi, holyXML); }},
         1.2},
        {"ExportujHTML" + velikost,
         {{}, [&] { databaze::ExportujHTML(obdobi, dotaz, nasHTML, udaje); }},
         {{}, [&] { HolyExportHTML(obdobi, holyHTML); }},
         1.2},
        // The import prepares its INSERT anew for every record, as the data store prepares
        // every statement when it runs it, and reads the file once more beforehand to refuse
        // a malformed one before any insert; the bare loop prepares once and reads once.
        // Preparing costs about a tenth of the bare time, the check a few hundredths.
        {"ImportujXML" + velikost,
         {novyCil, [&] { databaze::ImportujXML(cil, nasXML, 2025); }},
         {novyCil, [&] { HolyImport(cil, nasXML); }},
         1.3,
         7,
         0},
    }, beh);
    return neuspechu == 0 ? 0 : 1;
}
