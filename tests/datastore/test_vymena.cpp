// The records XML export and import and the HTML listing, on real period databases and files.

#include "datastore/SQLiteWrap.h"
#include "datastore/databaze.h"
#include "datastore/databaze_vymena.h"
#include "obdobi_fixture.h"
#include "platform/format.h"
#include "platform/hodiny.h"
#include "strazce.h"
#include "utf8.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <pthread.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps \r\n as written. A file that cannot be opened yields an empty string, since
// nothing is copied from its buffer.
std::string CtiSoubor(const std::string &soubor)
{
    std::ifstream in(soubor, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void ZapisSoubor(const std::string &soubor, const std::string &text)
{
    // Binary, so the text lands byte for byte with no newline translation; an existing file is
    // truncated.
    std::ofstream(soubor, std::ios::binary) << text;
}

std::string Vzor(const std::string &nazev)
{
    // Contents of a reference file from the VYMENA_DATA folder, for whole-file comparison.
    return CtiSoubor(std::string(VYMENA_DATA) + "/" + nazev);
}

std::string Data(const std::string &nazev)
{
    // Only the path, for calls that open the file themselves.
    return std::string(VYMENA_DATA) + "/" + nazev;
}

// Runs the call in a child process and returns its exit code (-1 when it did not exit).
int VPodprocesu(const std::function<int()> &volani)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // 99 remains when the call throws, because the catch swallows the exception.
        int kod = 99;
        try {
            kod = volani();
        } catch (...) {
        }
        // _exit skips atexit handlers and static destructors, so the child runs none of the
        // parent's test-framework cleanup.
        _exit(kod);
    }
    int stav = 0;
    waitpid(pid, &stav, 0);
    // Exit code of the child, or -1 when a signal ended it.
    return WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
}

// Runs the call on a thread with a stack of the given size, as a program with a small stack
// would; a call that overflows it ends the test program.
void SMalymZasobnikem(std::size_t bajtu, std::function<void()> volani)
{
    pthread_attr_t atributy;
    pthread_attr_init(&atributy);
    pthread_attr_setstacksize(&atributy, bajtu);
    pthread_t vlakno;
    // The lambda captures nothing, so it converts to the C thread-start function. It calls the
    // std::function whose address comes in as its argument.
    ASSERT_EQ(pthread_create(
                  &vlakno, &atributy,
                  [](void *f) -> void * {
                      (*static_cast<std::function<void()> *>(f))();
                      return nullptr;
                  },
                  &volani),
              0);
    // Joining before returning keeps volani, which the thread uses through a pointer, alive for
    // the thread's whole run.
    pthread_join(vlakno, nullptr);
    pthread_attr_destroy(&atributy);
}

// The folder's entries by name.
std::vector<std::string> Obsah(const fs::path &slozka)
{
    std::vector<std::string> nazvy;
    for (const auto &e : fs::directory_iterator(slozka))
        nazvy.push_back(e.path().filename().string());
    // Sorted, since directory iteration order is unspecified.
    std::sort(nazvy.begin(), nazvy.end());
    return nazvy;
}

// A records XML file of the given records, each a sequence of element lines.
std::string XML(const std::vector<std::string> &zaznamy)
{
    // Lines end in bare \n, unlike the \r\n the exporter writes, so the import is exercised with
    // both.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
    for (const auto &z : zaznamy)
        text += "<zaznam>" + z + "</zaznam>\n";
    return text + "</data>\n";
}

// A complete record of 2025 with the given document number and extra or overriding elements.
std::string Zaznam(const std::string &cislo, const std::string &navic = {})
{
    // Amounts use a decimal comma. Extra elements follow the defaults, so a repeated element such
    // as Prijem appears twice, and the import keeps the later one, as cases A8 and the Pzn_kod
    // case show.
    return "<Datum>2025-03-05</Datum><CisloDokladu>" + cislo +
           "</CisloDokladu><Popis>Tržba</Popis><Prijem>10,00</Prijem><Vydaj>0,00</Vydaj>" + navic;
}

struct TRadek {
    // Every column read back as text, so whole rows compare at once.
    std::string Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis;
    std::string Prijem, Vydaj;   // as "typeof:value"
    // Defaulted memberwise comparison, used by EXPECT_EQ on vectors of rows.
    bool operator==(const TRadek &) const = default;
};

// Lets gtest print rows field by field, separated by |, when a comparison fails.
std::ostream &operator<<(std::ostream &os, const TRadek &r)
{
    return os << r.Datum << '|' << r.CisloDokladu << '|' << r.Popis << '|' << r.Platce_prijemce
              << '|' << r.Pzn_kod << '|' << r.UctovaciPredpis << '|' << r.Prijem << '|' << r.Vydaj;
}

class Vymena : public testpodpora::TObdobiFixture {
protected:
    void SetUp() override
    {
        TObdobiFixture::SetUp();
        // A fixed clock, so anything the code reads from it is the same on every run.
        platform::NastavHodiny([] {
            return platform::TDatumCas(year{2025} / 3 / 5, 14, 7, 9);
        });
    }

    void TearDown() override
    {
        TObdobiFixture::TearDown();
        // The clock is reset with an empty function after the base teardown, so the fixed time
        // does not carry into other tests.
        platform::NastavHodiny({});
    }

    static void Vloz(const std::string &db, year_month_day datum, const std::string &cislo,
                     const std::string &popis, double prijem, double vydaj,
                     const std::string &platce = {}, const std::string &pzn = {},
                     const std::string &ucto = {})
    {
        databaze::TZazn z;
        z.Datum = datum;
        z.CisloDokladu = cislo;
        z.Popis = popis;
        z.Platce_prijemce = platce;
        z.Pzn_kod = pzn;
        z.UctovaciPredpis = ucto;
        z.Prijem = prijem;
        z.Vydaj = vydaj;
        // ASSERT_GT inside a void helper returns from the helper only; the calling test keeps
        // running.
        ASSERT_GT(databaze::VlozZaznam(db, z), 0);
    }

    void VlozDvaZaznamy()
    {
        Vloz(soubor_, year{2025} / 3 / 5, "PPD_0012", "Tržba", 1250, 0);
        // A padded description with markup characters, a payer of spaces only and a note with >,
        // to check trimming and escaping in export.
        Vloz(soubor_, year{2025} / 3 / 6, "VPD_0001", "  Nákup <papír> & obálky  ", 0, 99.5, "   ",
             "a>b", "501=99,5");
    }

    static std::vector<TRadek> Radky(const std::string &db)
    {
        // A separate connection, closed on return, so the rows are read as stored on disk.
        sqlitewrap::TSQLiteDatabase d(db);
        auto t = d.GetTable(
            "SELECT Datum, CisloDokladu, Popis, Platce_prijemce, Pzn_kod, UctovaciPredpis, "
            "typeof(Prijem) || ':' || Prijem, typeof(Vydaj) || ':' || Vydaj FROM Data ORDER BY Id");
        std::vector<TRadek> radky;
        for (; !t->Eof(); t->Next())
            radky.push_back({t->FieldAsString(0), t->FieldAsString(1), t->FieldAsString(2),
                             t->FieldAsString(3), t->FieldAsString(4), t->FieldAsString(5),
                             t->FieldAsString(6), t->FieldAsString(7)});
        return radky;
    }

    // Imports the text as a file into this fixture's period 2025.
    auto Importuj(const std::string &text)
    {
        ZapisSoubor(xml_, text);
        // Returns the import result with its counts of records not inserted and records of another
        // year.
        return databaze::ImportujXML(soubor_, xml_, 2025);
    }

    // Both exports, as functions of the period database, the statement and the output file.
    using TExport = std::function<void(const std::string &, const std::string &,
                                       const std::string &)>;
    std::vector<TExport> Exporty() const
    {
        // The HTML export is wrapped with the fixture's udaje_ bound, so both exports share one
        // signature and tests can loop over them.
        return {databaze::ExportujXML,
                [this](const std::string &db, const std::string &sql, const std::string &cil) {
                    databaze::ExportujHTML(db, sql, cil, udaje_);
                }};
    }

    // The name contains &, which the listing has to escape.
    const databaze::TUdajeVypisu udaje_{"Spolek Brevanta & syn", "CZK"};
    // slozka_ belongs to the base fixture, which is constructed before these members, so the paths
    // can be computed here.
    const std::string xml_ = slozka_.Soubor("zaznamy.xml");
    const std::string html_ = slozka_.Soubor("report.html");
};

// --- export of the records XML ---

TEST_F(Vymena, ExportujXMLOdpovidaVzoru)
{
    VlozDvaZaznamy();
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);
    // Byte-for-byte comparison with the reference file, line ends included.
    EXPECT_EQ(CtiSoubor(xml_), Vzor("zaznamy.xml"));
}

TEST_F(Vymena, ExportujXMLPrazdnehoVysledkuMaTriRadky)
{
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);
    // An empty result still writes the declaration and the root's opening and closing tags, each
    // line ending in \r\n.
    EXPECT_EQ(CtiSoubor(xml_), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<data>\r\n</data>\r\n");
}

TEST_F(Vymena, ExportujXMLPiseCastkySOddelovacemLocaleANahradiSoubor)
{
    // A longer old file checks that the export replaces it rather than writing over its start.
    ZapisSoubor(xml_, std::string(10000, 'x'));
    Vloz(soubor_, year{2025} / 1 / 2, "PPD_0001", "Vklad", 1250.5, 0);
    // The global decimal separator becomes a point, so amounts are written as 1250.50 with two
    // decimals.
    platform::FormatSettings().DecimalSeparator = ".";
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);

    const std::string text = CtiSoubor(xml_);
    EXPECT_TRUE(text.starts_with("<?xml")) << text;
    // Each element is indented by four spaces and ends in \r\n.
    EXPECT_NE(text.find("    <Prijem>1250.50</Prijem>\r\n    <Vydaj>0.00</Vydaj>\r\n"),
              std::string::npos) << text;
}

TEST_F(Vymena, ExportujXMLOdmitnutehoPrikazuVyvolaChybuANezapiseSoubor)
{
    // The missing table fails before the output file appears.
    EXPECT_THROW(databaze::ExportujXML(soubor_, "SELECT * FROM Neni", xml_),
                 sqlitewrap::ESQLiteException);
    EXPECT_FALSE(fs::exists(xml_));
}

TEST_F(Vymena, ExportDoNeexistujiciSlozkyVyvolaChybuSeJmenemSouboru)
{
    // The folder neni does not exist, so neither export can create its file.
    const std::string soubor = slozka_.Soubor("neni/zaznamy.xml");
    for (const TExport &exportuj : Exporty()) {
        try {
            exportuj(soubor_, "SELECT * FROM Data", soubor);
            ADD_FAILURE() << "no error";
        } catch (const databaze::EChybaSouboru &e) {
            // Both exports name the target path in EChybaSouboru's message.
            EXPECT_NE(std::string(e.what()).find(soubor), std::string::npos) << e.what();
        }
    }
}

TEST_F(Vymena, ExportujXMLPiseRidiciZnakyJakoMezeryANavratyVozikuJakoOdkazy)
{
    {
        sqlitewrap::TSQLiteDatabase db(soubor_);
        // Writes straight through SQL, bypassing VlozZaznam. Popis carries char 1, 31 and 127, a
        // tab, an LF and a CR LF. Pzn_kod is 'a', a NUL byte and 'b' cast to text.
        db.ExecSQL("INSERT INTO Data (Datum, CisloDokladu, Popis, Pzn_kod, Prijem, Vydaj) VALUES "
                   "('2025-03-05', 'R1', 'a' || char(1) || 'b' || char(31) || 'c' || char(127) "
                   "|| 'd' || char(9) || 'e' || char(10) || 'f' || char(13) || char(10) || 'g', "
                   "CAST(X'610062' AS TEXT), 1, 0)");
    }
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);
    const std::string text = CtiSoubor(xml_);
    // Characters 1, 31 and 127 become spaces, tab and LF are kept, and CR is written as &#13;.
    EXPECT_NE(text.find("    <Popis>a b c d\te\nf&#13;\ng</Popis>\r\n"), std::string::npos) << text;
    // The NUL byte also becomes a space.
    EXPECT_NE(text.find("    <Pzn_kod>a b</Pzn_kod>\r\n"), std::string::npos) << text;

    // A conforming reader takes the file, and the line breaks come back as they were.
    const std::string cil = slozka_.Soubor("BrevantaLux2025-kopie.sqlite");
    ASSERT_TRUE(databaze::VytvorDatabazi(cil));
    databaze::ImportujXML(cil, xml_, 2025);
    const auto radky = Radky(cil);
    ASSERT_EQ(radky.size(), 1u);
    // The reader turns &#13; back into CR, so the CR LF survives the round trip.
    EXPECT_EQ(radky[0].Popis, "a b c d\te\nf\r\ng");
}

TEST_F(Vymena, ExportNechaSouborIOdkazStarehoDocasnehoJmena)
{
    VlozDvaZaznamy();
    // The file a planted link points to; it must stay untouched.
    const std::string obet = slozka_.Soubor("obet.txt");
    ZapisSoubor(obet, "cizí soubor");
    struct {
        const char *nazev;
        std::function<void(const std::string &)> priprav;
    } const pripady[] = {
        {"a file", [](const std::string &f) { ZapisSoubor(f, "jiný soubor"); }},
        {"a link", [&](const std::string &f) { fs::create_symlink(obet, f); }},
    };
    for (const auto &p : pripady) {
        for (const TExport &exportuj : Exporty()) {
            const fs::path slozka = slozka_.Cesta() / "vystup";
            fs::create_directory(slozka);
            const std::string cil = (slozka / "report").string();
            // Plants a file or a link at the name cil + ".tmp" before each export.
            p.priprav(cil + ".tmp");

            exportuj(soubor_, "SELECT * FROM Data", cil);
            // The export still produces its result under the target name.
            EXPECT_NE(CtiSoubor(cil).find("VPD_0001"), std::string::npos) << p.nazev;
            EXPECT_EQ(CtiSoubor(obet), "cizí soubor") << p.nazev;
            // The planted .tmp is left as it was, link or file.
            if (fs::is_symlink(cil + ".tmp"))
                EXPECT_EQ(fs::read_symlink(cil + ".tmp"), obet) << p.nazev;
            else
                EXPECT_EQ(CtiSoubor(cil + ".tmp"), "jiný soubor") << p.nazev;
            // Nothing of the writing is left behind.
            EXPECT_EQ(Obsah(slozka), (std::vector<std::string>{"report", "report.tmp"}))
                << p.nazev;
            // A fresh folder for each pairing of case and export.
            fs::remove_all(slozka);
        }
    }
}

TEST_F(Vymena, ExportNahradiOdkazVCiliNeSouborNaKteryUkazuje)
{
    const std::string obet = slozka_.Soubor("obet.txt");
    ZapisSoubor(obet, "cizí soubor");
    for (const TExport &exportuj : Exporty()) {
        // The target is a link to obet; the export must replace the link with a regular file.
        fs::create_symlink(obet, xml_);
        exportuj(soubor_, "SELECT * FROM Data", xml_);
        EXPECT_FALSE(fs::is_symlink(xml_));
        EXPECT_NE(CtiSoubor(xml_).find("<"), std::string::npos);
        EXPECT_EQ(CtiSoubor(obet), "cizí soubor");
        fs::remove(xml_);
    }
}

TEST_F(Vymena, ExportZachovaPravaNahrazovanehoSouboru)
{
    // umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t maska = umask(0);
    umask(maska);
    for (const TExport &exportuj : Exporty()) {
        ZapisSoubor(xml_, "starý obsah");
        // Mode 0640 on the file being replaced must survive the export.
        ASSERT_EQ(chmod(xml_.c_str(), 0640), 0);
        exportuj(soubor_, "SELECT * FROM Data", xml_);
        struct stat s {};
        ASSERT_EQ(stat(xml_.c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 07777, 0640u);

        // A new file gets what the user's file-creation mask leaves of read and write for all.
        fs::remove(xml_);
        exportuj(soubor_, "SELECT * FROM Data", xml_);
        ASSERT_EQ(stat(xml_.c_str(), &s), 0);
        // E.g. a mask of 022 gives 0666 & ~022 = 0644.
        EXPECT_EQ(s.st_mode & 07777, 0666u & ~maska);
        fs::remove(xml_);
    }
}

// --- the HTML listing ---

TEST_F(Vymena, VypisOdpovidaVzoru)
{
    VlozDvaZaznamy();
    databaze::ExportujHTML(soubor_, "SELECT * FROM Data", html_, udaje_);
    // Byte-for-byte comparison with the reference listing.
    EXPECT_EQ(CtiSoubor(html_), Vzor("vypis.html"));
}

TEST_F(Vymena, VypisPrazdnehoVysledkuUkazeNuloveSoucty)
{
    databaze::ExportujHTML(soubor_, "SELECT * FROM Data", html_, udaje_);
    const std::string text = CtiSoubor(html_);
    // Headers come from the column names, written in lower case, even when there are no rows.
    EXPECT_NE(text.find("<thead>\r\n  <tr>\r\n    <th>id</th>\r\n"), std::string::npos);
    // Totals of 0,00 with the currency are written because the Prijem and Vydaj columns are
    // present.
    EXPECT_NE(text.find("  <tbody>\r\n  </tbody>\r\n</table>\r\n<p>Celkem záznamů: 0</p>\r\n"
                        "<p>Celkem příjem: 0,00 CZK</p>\r\n<p>Celkem výdaj: 0,00 CZK</p>\r\n"),
              std::string::npos) << text;
}

TEST_F(Vymena, VypisBezSloupcuCastekNemaTridyAniSoucty)
{
    VlozDvaZaznamy();
    // Without Prijem or Vydaj there is no right-aligned class and no totals, and the SQL line
    // directly follows the record count.
    databaze::ExportujHTML(soubor_, "SELECT Id, Popis FROM Data WHERE Id = 1", html_, udaje_);
    const std::string text = CtiSoubor(html_);
    EXPECT_NE(text.find("  <tr>\r\n    <td>1</td>\r\n    <td>Tržba</td>\r\n  </tr>\r\n"),
              std::string::npos) << text;
    EXPECT_EQ(text.find("class="), std::string::npos);
    EXPECT_NE(text.find("</table>\r\n<p>Celkem záznamů: 1</p>\r\n<p>SQL dotaz: "),
              std::string::npos) << text;
}

TEST_F(Vymena, VypisOznaciSloupceCastekBezOhleduNaVelikostPismenASecteJeVPoradiSloupcu)
{
    VlozDvaZaznamy();
    // Headers in lower case. Amount cells get the class doprava and show the stored value (99.5).
    // Totals use two decimals and a decimal comma, in column order.
    databaze::ExportujHTML(soubor_, "SELECT Vydaj AS VYDAJ, Prijem FROM Data", html_, udaje_);
    const std::string text = CtiSoubor(html_);
    EXPECT_NE(text.find("    <th>vydaj</th>\r\n    <th>prijem</th>\r\n"), std::string::npos);
    EXPECT_NE(text.find("    <td class=\"doprava\">99.5</td>\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("<p>Celkem výdaj: 99,50 CZK</p>\r\n<p>Celkem příjem: 1250,00 CZK</p>\r\n"),
              std::string::npos) << text;
}

TEST_F(Vymena, VypisBunkySloupcuStejnehoJmenaUkazujiPrvniASouctySectouKazdy)
{
    VlozDvaZaznamy();
    // x and X are one name case-insensitively, and so are prijem and PRIJEM. For row 2, Prijem is
    // 0 and Vydaj is 99.5.
    databaze::ExportujHTML(soubor_,
                           "SELECT Popis AS x, CisloDokladu AS X, Prijem AS prijem, "
                           "Vydaj AS PRIJEM FROM Data WHERE Id = 2",
                           html_, udaje_);
    const std::string text = CtiSoubor(html_);
    // Each cell of a repeated name shows the first such column: the description twice and 0 twice.
    EXPECT_NE(text.find("  <tr>\r\n    <td>  Nákup &lt;papír&gt; &amp; obálky  </td>\r\n"
                        "    <td>  Nákup &lt;papír&gt; &amp; obálky  </td>\r\n"
                        "    <td class=\"doprava\">0</td>\r\n    <td class=\"doprava\">0</td>\r\n"
                        "  </tr>\r\n"),
              std::string::npos) << text;
    // Both totals read 99,50, the later PRIJEM column's value.
    EXPECT_NE(text.find("<p>Celkem příjem: 99,50 CZK</p>\r\n<p>Celkem příjem: 99,50 CZK</p>\r\n"),
              std::string::npos) << text;
}

TEST_F(Vymena, VypisUkazeNullAPrazdneBunkyJakoPevneMezery)
{
    VlozDvaZaznamy();
    // NULL, a single space and an empty string all render as &nbsp;.
    databaze::ExportujHTML(soubor_, "SELECT NULL AS a, ' ' AS b, '' AS c FROM Data LIMIT 1", html_,
                           udaje_);
    const std::string text = CtiSoubor(html_);
    EXPECT_NE(text.find("  <tr>\r\n    <td>&nbsp;</td>\r\n    <td>&nbsp;</td>\r\n"
                        "    <td>&nbsp;</td>\r\n  </tr>\r\n"),
              std::string::npos) << text;
}

TEST_F(Vymena, DoVypisuNelzeVnestZnackyJmenemMenouPrikazemAniDaty)
{
    // A description that would be markup if written raw.
    Vloz(soubor_, year{2025} / 3 / 5, "PPD_0001", "<img src=x onerror=alert(1)>", 5, 0);
    // Markup comes in through every input: the column alias, the company name, the currency, the
    // statement text and the data.
    databaze::ExportujHTML(
        soubor_, "SELECT Popis AS \"<i>\", Prijem FROM Data WHERE Popis <> '<u>' AND 1 > 0", html_,
        {"<script>alert(1)</script> & Co", "<b>"});

    const std::string text = CtiSoubor(html_);
    EXPECT_NE(text.find("<h2>&lt;script&gt;alert(1)&lt;/script&gt; &amp; Co</h2>"),
              std::string::npos) << text;
    EXPECT_NE(text.find("    <th>&lt;i&gt;</th>"), std::string::npos) << text;
    EXPECT_NE(text.find("    <td>&lt;img src=x onerror=alert(1)&gt;</td>"), std::string::npos);
    EXPECT_NE(text.find("<p>Celkem příjem: 5,00 &lt;b&gt;</p>"), std::string::npos) << text;
    EXPECT_NE(text.find("<p>SQL dotaz: SELECT Popis AS \"&lt;i&gt;\", Prijem FROM Data WHERE "
                        "Popis &lt;&gt; '&lt;u&gt;' AND 1 &gt; 0</p>"),
              std::string::npos) << text;
    // No raw tag from any of these reaches the file.
    for (const char *znacka : {"<script", "<b>", "<i>", "<img", "<u>"})
        EXPECT_EQ(text.find(znacka), std::string::npos) << znacka;
}

TEST_F(Vymena, VypisBezUdajuMaPrazdneJmenoAMenu)
{
    // Default details give an empty heading and nothing after the total but its space.
    databaze::ExportujHTML(soubor_, "SELECT * FROM Data", html_, {});
    const std::string text = CtiSoubor(html_);
    EXPECT_NE(text.find("<h2></h2>"), std::string::npos);
    EXPECT_NE(text.find("<p>Celkem příjem: 0,00 </p>"), std::string::npos);
}

TEST_F(Vymena, VypisOdmitnutehoPrikazuVyvolaChybuANezapiseSoubor)
{
    // SELEC is a syntax error; the listing file is never created.
    EXPECT_THROW(databaze::ExportujHTML(soubor_, "SELEC * FROM Data", html_, udaje_),
                 sqlitewrap::ESQLiteException);
    EXPECT_FALSE(fs::exists(html_));
}

// --- import ---

TEST_F(Vymena, ExportAZpetnyImportZachovajiKazdePoleASoucty)
{
    VlozDvaZaznamy();
    // &, < and | in payer, note and accounting rule take the escaping through the round trip.
    Vloz(soubor_, year{2025} / 12 / 31, "PPD_0013", "Haléře", 1250.5, 0, "Jan & Jana", "K<1>",
         "211=1000|221=250,5");
    Vloz(soubor_, year{2025} / 1 / 1, "VPD_0002", "Výdej", 0, 0.01);
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);

    const std::string cil = slozka_.Soubor("BrevantaLux2025-kopie.sqlite");
    ASSERT_TRUE(databaze::VytvorDatabazi(cil));
    // The copy gets the same period year as the source.
    databaze::ImportujXML(cil, xml_, 2025);

    std::vector<TRadek> ocekavane = Radky(soubor_);
    // Export trims texts, and a text of spaces becomes an empty element.
    ocekavane[1].Popis = "Nákup <papír> & obálky";
    ocekavane[1].Platce_prijemce = "";
    ocekavane[0].Platce_prijemce = ocekavane[0].Pzn_kod = ocekavane[0].UctovaciPredpis = "";
    ocekavane[3].Platce_prijemce = ocekavane[3].Pzn_kod = ocekavane[3].UctovaciPredpis = "";
    EXPECT_EQ(Radky(cil), ocekavane);

    double prijmy = 0, vydaje = 0, prijmyKopie = 0, vydajeKopie = 0;
    databaze::SoucetPrijmuVydaju(soubor_, prijmy, vydaje);
    databaze::SoucetPrijmuVydaju(cil, prijmyKopie, vydajeKopie);
    EXPECT_DOUBLE_EQ(prijmyKopie, prijmy);
    EXPECT_DOUBLE_EQ(vydajeKopie, vydaje);
    // 1250 + 1250.5 = 2500.5 and 99.5 + 0.01 = 99.51.
    EXPECT_DOUBLE_EQ(prijmyKopie, 2500.5);
    EXPECT_DOUBLE_EQ(vydajeKopie, 99.51);
}

TEST_F(Vymena, ImportCteCastkySCarkouITeckouJakoCisla)
{
    // A5 and A7 are rejected as unreadable, and A9's exponent form is not accepted either. A blank
    // or empty Prijem becomes integer 0, spaces around or between digit groups are allowed, and
    // whole amounts stay integer.
    Importuj(XML({
        Zaznam("A1", "<Prijem>1250,50</Prijem>"),
        Zaznam("A2", "<Prijem>1250.50</Prijem>"),
        Zaznam("A3", "<Prijem> 7 </Prijem>"),
        Zaznam("A4", "<Prijem/>"),
        Zaznam("A5", "<Prijem>abc</Prijem>"),
        Zaznam("A6", "<Prijem>1 250,50</Prijem>"),
        Zaznam("A7", "<Prijem>1,2,3</Prijem>"),
        Zaznam("A8", "<Prijem>abc</Prijem><Prijem>3,5</Prijem>"),
        Zaznam("A9", "<Vydaj>1e3</Vydaj>"),
        Zaznam("A10", "<Prijem> \n </Prijem>"),
    }));
    const auto radky = Radky(soubor_);
    std::vector<std::pair<std::string, std::string>> castky;
    for (const auto &r : radky)
        castky.emplace_back(r.CisloDokladu, r.Prijem);
    EXPECT_EQ(castky, (std::vector<std::pair<std::string, std::string>>{
                          {"A1", "real:1250.5"},
                          {"A2", "real:1250.5"},
                          {"A3", "integer:7"},
                          {"A4", "integer:0"},
                          {"A6", "real:1250.5"},
                          {"A8", "real:3.5"},
                          {"A10", "integer:0"},
                      }));
}

// An amount is read by the record dialog's rules: 0 to 99 999 999,99 with at most two
// decimals, spaces only between groups of three digits. A record whose amount breaks them is
// not imported and is counted, in the Czech settings and in those with a decimal point alike.
TEST_F(Vymena, ImportOdmitneCastkyKterePravidlaZaznamuNepripousti)
{
    // Runs the same file under the Czech settings and under settings with a decimal point.
    const platform::TFormatSettings tecka = testpodpora::TeckoveFormaty();
    for (const platform::TFormatSettings &f : {platform::TFormatSettings::Czech(), tecka}) {
        // TStrazFormatu is given f for this pass of the loop.
        const testpodpora::TStrazFormatu format(f);
        // A separate database per separator, so the two passes do not mix.
        const std::string db = slozka_.Soubor("BrevantaLux2025-" + f.DecimalSeparator + ".sqlite");
        ASSERT_TRUE(databaze::VytvorDatabazi(db));
        // D1 to D4 are accepted. E3 and E4 exceed 99 999 999,99, E6 and E10 carry a minus sign,
        // and E9 has a group of two digits. The remaining E cases break the two-decimal or range
        // rule.
        ZapisSoubor(xml_, XML({
            Zaznam("D1", "<Prijem>99999999,99</Prijem>"),
            Zaznam("D2", "<Prijem>99 999 999.99</Prijem>"),
            Zaznam("D3", "<Prijem>0,01</Prijem>"),
            Zaznam("D4", "<Prijem>0</Prijem><Vydaj>12 345,50</Vydaj>"),
            Zaznam("E1", "<Prijem>1.234</Prijem>"),
            Zaznam("E2", "<Prijem>1,005</Prijem>"),
            Zaznam("E3", "<Prijem>3000000000</Prijem>"),
            Zaznam("E4", "<Prijem>100000000</Prijem>"),
            Zaznam("E5", "<Prijem>99999999,991</Prijem>"),
            Zaznam("E6", "<Prijem>0</Prijem><Vydaj>-50,00</Vydaj>"),
            Zaznam("E7", "<Prijem>1" + std::string(308, '0') + "</Prijem>"),
            Zaznam("E8", "<Prijem>1" + std::string(308, '0') + "</Prijem>"),
            Zaznam("E9", "<Prijem>12 50</Prijem>"),
            Zaznam("E10", "<Prijem>-0</Prijem>"),
        }));
        const databaze::TVysledekImportu vysledek = databaze::ImportujXML(db, xml_, 2025);
        // All ten E records are rejected, and none counts as another year.
        EXPECT_EQ(vysledek.Nevlozeno, 10) << f.DecimalSeparator;
        EXPECT_EQ(vysledek.JinehoRoku, 0) << f.DecimalSeparator;
        std::vector<std::string> castky;
        for (const auto &r : Radky(db))
            castky.push_back(r.CisloDokladu + " " + r.Prijem + " " + r.Vydaj);
        EXPECT_EQ(castky, (std::vector<std::string>{"D1 real:99999999.99 integer:0",
                                                    "D2 real:99999999.99 integer:0",
                                                    "D3 real:0.01 integer:0",
                                                    "D4 integer:0 real:12345.5"}))
            << f.DecimalSeparator;
        double prijmy = 0, vydaje = 0;
        databaze::SoucetPrijmuVydaju(db, prijmy, vydaje);
        // 99 999 999,99 twice plus 0,01 gives 199 999 999,99.
        EXPECT_NEAR(prijmy, 199999999.99, 1e-6) << f.DecimalSeparator;
    }
}

TEST_F(Vymena, ImportPreskociCoNelzeVlozitAZbytekUlozi)
{
    // The period already has JE_0001, so the file's copy of it is a duplicate.
    Vloz(soubor_, year{2025} / 1 / 1, "JE_0001", "Už v období", 1, 0);
    // Rejected are a repeated or already stored number, a missing or empty document number, a
    // missing description or receipt, a missing or unreadable date, and another year. B8's empty
    // description is accepted as '-', and its Id and unknown element are ignored.
    Importuj(XML({
        Zaznam("B1"),
        Zaznam("JE_0001"),                                       // the period has it
        Zaznam("B1"),                                            // twice in the file
        "<Datum>2025-03-05</Datum><Popis>x</Popis><Prijem>1</Prijem><Vydaj>0</Vydaj>",
        "<Datum>2025-03-05</Datum><CisloDokladu/><Popis>x</Popis><Prijem>1</Prijem>"
        "<Vydaj>0</Vydaj>",
        "<Datum>2025-03-05</Datum><CisloDokladu>B2</CisloDokladu><Prijem>1</Prijem>"
        "<Vydaj>0</Vydaj>",                                      // no description
        "<Datum>2025-03-05</Datum><CisloDokladu>B3</CisloDokladu><Popis>x</Popis>"
        "<Vydaj>0</Vydaj>",                                      // no receipt
        "<CisloDokladu>B4</CisloDokladu><Popis>x</Popis><Prijem>1</Prijem><Vydaj>0</Vydaj>",
        "<Datum/><CisloDokladu>B5</CisloDokladu><Popis>x</Popis><Prijem>1</Prijem>"
        "<Vydaj>0</Vydaj>",
        Zaznam("B6", "<Datum>2024-12-31</Datum>"),               // another year
        Zaznam("B7", "<Datum>5/3/2025</Datum>"),                 // no date
        Zaznam("B8", "<Popis/><Id>999</Id><Neznamy>1</Neznamy>"),
    }));
    const auto radky = Radky(soubor_);
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[0].Popis, "Už v období");
    EXPECT_EQ(radky[1].CisloDokladu, "B1");
    EXPECT_EQ(radky[2].CisloDokladu, "B8");
    EXPECT_EQ(radky[2].Popis, "-");
    // Id 999 from the file was not used: the last Id is 3.
    EXPECT_EQ(databaze::PosledniId(soubor_), 3);
}

// Records of another year are not imported into the period, and they are counted, so that an
// import that took nothing does not read as a whole one.
TEST_F(Vymena, ImportSpoctiZaznamyJinehoRoku)
{
    // F2 and F3 fall in other years and F4's amount is unreadable. All three stay out, and only
    // the two dated ones count as another year.
    const databaze::TVysledekImportu vysledek = Importuj(XML({
        Zaznam("F1"),
        Zaznam("F2", "<Datum>2024-12-31</Datum>"),
        Zaznam("F3", "<Datum>1. 1. 2026</Datum>"),
        Zaznam("F4", "<Prijem>abc</Prijem>"),
    }));
    EXPECT_EQ(vysledek.Nevlozeno, 3);
    EXPECT_EQ(vysledek.JinehoRoku, 2);
    ASSERT_EQ(Radky(soubor_).size(), 1u);
    EXPECT_EQ(Radky(soubor_)[0].CisloDokladu, "F1");
}

TEST_F(Vymena, ImportBerePrvkyPodlePresnehoJmenaADekodujeEntity)
{
    // The root and record element names are arbitrary. Id is ignored, and lower-case popis is a
    // different element. Entities and CDATA are decoded, a nested tag gives only its text, and the
    // later Pzn_kod wins.
    Importuj("<?xml version=\"1.0\"?>\n<koren>\n<cokoli><Id>7</Id>"
             "<Datum>2025-06-01</Datum><CisloDokladu>C1</CisloDokladu>"
             "<Popis>A &amp; B &lt;C&gt;<![CDATA[ <D>]]></Popis><popis>ignored</popis>"
             "<Platce_prijemce>Jan <b>Novák</b></Platce_prijemce>"
             "<Pzn_kod>první</Pzn_kod><Pzn_kod>druhý</Pzn_kod>"
             "<Prijem>1</Prijem><Vydaj>0</Vydaj></cokoli>\n</koren>\n");
    const auto radky = Radky(soubor_);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].Popis, "A & B <C> <D>");
    EXPECT_EQ(radky[0].Platce_prijemce, "Jan Novák");
    EXPECT_EQ(radky[0].Pzn_kod, "druhý");
    EXPECT_EQ(radky[0].UctovaciPredpis, "");
}

TEST_F(Vymena, ImportUkladaDataVeTvaruDatabaze)
{
    // Dates in several written forms, each stored as YYYY-MM-DD with any time dropped.
    Importuj(XML({
        Zaznam("D1", "<Datum>2025-1-5</Datum>"),
        Zaznam("D2", "<Datum>5.3.2025</Datum>"),
        Zaznam("D3", "<Datum>5. 3. 2025</Datum>"),
        Zaznam("D4", "<Datum>2025-03-05T10:00:00</Datum>"),
        Zaznam("D5", "<Datum>2025-3-5 10:00</Datum>"),
    }));
    std::vector<std::string> data;
    for (const auto &r : Radky(soubor_))
        data.push_back(r.CisloDokladu + " " + r.Datum);
    EXPECT_EQ(data, (std::vector<std::string>{"D1 2025-01-05", "D2 2025-03-05", "D3 2025-03-05",
                                              "D4 2025-03-05", "D5 2025-03-05"}));
}

TEST_F(Vymena, ImportSkonciNaTeckovanemNeplatnemDatuAPredchoziZaznamyZachova)
{
    // An impossible date in dotted form throws EConvertError and ends the import. E1 is kept, and
    // E3 is never reached.
    EXPECT_THROW(Importuj(XML({
                     Zaznam("E1"),
                     Zaznam("E2", "<Datum>31.02.2025</Datum>"),
                     Zaznam("E3"),
                 })),
                 platform::EConvertError);
    const auto radky = Radky(soubor_);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].CisloDokladu, "E1");
}

TEST_F(Vymena, NecitelnyNeboVadnySouborVyvolaChybuSeJmenemPredVlozenim)
{
    // Each broken file raises EChybaSouboru naming it. Not even the complete records before the
    // fault are inserted.
    struct {
        const char *nazev;
        std::string text;
    } const pripady[] = {
        {"empty", ""},
        {"not XML", "Datum;CisloDokladu\n2025-03-05;PPD_0001\n"},
        {"unclosed", XML({Zaznam("F1"), Zaznam("F2")}) + "<zaznam>"},
        {"broken at the end", XML({Zaznam("F1")}).substr(0, 80)},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"},
    };
    for (const auto &p : pripady) {
        ZapisSoubor(xml_, p.text);
        try {
            databaze::ImportujXML(soubor_, xml_, 2025);
            ADD_FAILURE() << p.nazev << ": no error";
        } catch (const databaze::EChybaSouboru &e) {
            EXPECT_NE(std::string(e.what()).find(xml_), std::string::npos) << e.what();
        }
        EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0) << p.nazev;
    }

    // A missing file raises the same exception with its path.
    const std::string chybi = slozka_.Soubor("neni.xml");
    try {
        databaze::ImportujXML(soubor_, chybi, 2025);
        ADD_FAILURE() << "missing file: no error";
    } catch (const databaze::EChybaSouboru &e) {
        EXPECT_NE(std::string(e.what()).find(chybi), std::string::npos) << e.what();
    }
}

TEST_F(Vymena, VadneSouboryOdmitnePredVlozenim)
{
    // Reference files, each broken in one way: two roots, text after the root, a bare ampersand,
    // an unknown entity, < in an attribute, a NUL character, bad UTF-8 and an external entity.
    for (const char *nazev : {"chybne_dva_koreny.xml", "chybne_text_za_korenem.xml",
                              "chybne_ampersand.xml", "chybne_entita.xml",
                              "chybne_lt_v_atributu.xml", "chybne_nulovy_znak.xml",
                              "chybne_utf8.xml", "chybne_externi_entita.xml"}) {
        const std::string soubor = Data(nazev);
        try {
            databaze::ImportujXML(soubor_, soubor, 2025);
            ADD_FAILURE() << nazev << ": no error";
        } catch (const databaze::EChybaSouboru &e) {
            EXPECT_NE(std::string(e.what()).find(soubor), std::string::npos) << e.what();
        }
        EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0) << nazev;
    }
}

// A fault that quotes a long name of the file says an excerpt of it in whole characters: the
// message is the file's name and at most a short line.
TEST_F(Vymena, VadnySouborSDlouhymJmenemHlasiKratce)
{
    // 5000 two-byte characters make a name of 10 000 bytes.
    std::string dlouhe;
    for (int i = 0; i < 5000; ++i)
        dlouhe += "č";
    struct {
        const char *nazev;
        std::string text;
    } const pripady[] = {
        {"unclosed tag", "<?xml version=\"1.0\"?>\n<data>\n<" + dlouhe + ">\n</data>\n"},
        {"undeclared entity", XML({Zaznam("F1", "<Pzn_kod>&" + dlouhe + ";</Pzn_kod>")})},
        {"declared entity", "<?xml version=\"1.0\"?>\n<!DOCTYPE data [<!ENTITY " + dlouhe
                                + " \"x\">]>\n<data>\n<zaznam>" + Zaznam("F1", "<Pzn_kod>&"
                                + dlouhe + ";</Pzn_kod>") + "</zaznam>\n</data>\n"},
    };
    // Every message starts with this prefix naming the file.
    const std::string zacatek = "Cannot import XML file \"" + xml_ + "\": ";
    for (const auto &p : pripady) {
        ZapisSoubor(xml_, p.text);
        try {
            databaze::ImportujXML(soubor_, xml_, 2025);
            ADD_FAILURE() << p.nazev << ": no error";
        } catch (const databaze::EChybaSouboru &e) {
            const std::string zprava = e.what();
            EXPECT_TRUE(zprava.starts_with(zacatek)) << zprava;
            // At most 200 bytes follow the prefix, and the cut splits no UTF-8 sequence.
            EXPECT_LE(zprava.size(), zacatek.size() + 200) << p.nazev << ": " << zprava;
            EXPECT_TRUE(testpodpora::PlatneUtf8(zprava)) << p.nazev;
        }
        EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0) << p.nazev;
    }
}

TEST_F(Vymena, HlubokoVnorenySouborOdmitneBezVycerpaniZasobniku)
{
    // A 256 KiB stack: the deep nesting must be refused with EChybaSouboru rather than overflowing
    // it.
    SMalymZasobnikem(256 * 1024, [&] {
        EXPECT_THROW(databaze::ImportujXML(soubor_, Data("hluboke.xml"), 2025),
                     databaze::EChybaSouboru);
    });
    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0);
}

TEST_F(Vymena, ImportPrevedeDeklarovaneKodovani)
{
    // The file declares windows-1250, and the texts arrive converted to UTF-8.
    databaze::ImportujXML(soubor_, Data("windows1250.xml"), 2025);
    const auto radky = Radky(soubor_);
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].Popis, "Nákup kancelářských potřeb – Šťastný");
    EXPECT_EQ(radky[0].Platce_prijemce, "Žluťoučký kůň");
}

TEST_F(Vymena, ImportZachovaBileZnakyAPrazdnyTextPrvkuSObsahem)
{
    // Whitespace-only texts are kept as they are, and an element holding only a comment gives an
    // empty text. An empty element <Popis/> becomes '-'.
    Importuj(XML({
        Zaznam("M1", "<Popis>   </Popis><Platce_prijemce> </Platce_prijemce>"),
        Zaznam("M2", "<Popis>\n\t</Popis>"),
        Zaznam("M3", "<Popis><!-- nic --></Popis>"),
        Zaznam("M4", "<Popis/>"),
    }));
    std::vector<std::string> popisy;
    for (const auto &r : Radky(soubor_))
        popisy.push_back(r.CisloDokladu + "[" + r.Popis + "|" + r.Platce_prijemce + "]");
    EXPECT_EQ(popisy, (std::vector<std::string>{"M1[   | ]", "M2[\n\t|]", "M3[|]", "M4[-|]"}));
}

TEST_F(Vymena, ImportCteVelkySouborVMalePameti)
{
    {
        std::ofstream out(xml_, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
        std::string drobnosti;
        for (int i = 0; i < 1000; ++i)
            drobnosti += "<x/>";
        // Each record is dated 2024 and so is not stored, and holds 1000 empty elements.
        const std::string zaznam = "<zaznam><Datum>2024-01-01</Datum>" + drobnosti + "</zaznam>\n";
        for (int i = 0; i < 4000; ++i)   // 16 MB of tiny elements
            out << zaznam;
        // The one record of 2025, which must be stored after all that input.
        out << "<zaznam>" << Zaznam("V1") << "</zaznam>\n</data>\n";
    }
    const int kod = VPodprocesu([&] {
        databaze::ImportujXML(soubor_, xml_, 2025);
        rusage spotreba{};
        getrusage(RUSAGE_SELF, &spotreba);
        // Peak resident size of the child must stay under 100 MiB.
        return spotreba.ru_maxrss < 100 * 1024 ? 0 : 1;   // kilobytes
    });
    EXPECT_EQ(kod, 0);
    // Only V1 was stored.
    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 1);
}

TEST_F(Vymena, ImportSkonciNaPlnemDiskuAUlozeneZaznamyZachova)
{
    std::vector<std::string> zaznamy;
    // 300 records with 400-byte descriptions, well over the 64 KiB the file may grow to.
    for (int i = 1; i <= 300; ++i)
        zaznamy.push_back(Zaznam("P" + std::to_string(i),
                                 "<Popis>" + std::string(400, 'x') + "</Popis>"));
    ZapisSoubor(xml_, XML(zaznamy));
    // The period's file may not grow beyond 64 KiB, as on a disk that is full.
    const int kod = VPodprocesu([&] {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // child.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            databaze::ImportujXML(soubor_, xml_, 2025);
        } catch (const sqlitewrap::ESQLiteException &e) {
            // Either code counts as the expected disk-full failure; another code returns 2, no
            // failure returns 1.
            return e.Kod() == SQLITE_IOERR || e.Kod() == SQLITE_FULL ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(kod, 0);
    const int ulozeno = databaze::SpoctiZaznamy(soubor_);
    // Records written before the failure stay, but not all 300.
    EXPECT_GT(ulozeno, 0);
    EXPECT_LT(ulozeno, 300);
    sqlitewrap::TSQLiteDatabase db(soubor_);
    // The file passes SQLite's integrity check after the failed write.
    const auto t = db.GetTable("PRAGMA integrity_check");
    EXPECT_EQ(t->FieldAsString(0), "ok");
}

TEST_F(Vymena, ImportDoZamcenehoObdobiVyvolaChybuANicNeulozi)
{
    ZapisSoubor(xml_, XML({Zaznam("L1"), Zaznam("L2")}));
    sqlitewrap::TSQLiteDatabase drzitel(soubor_);
    // Holds the period's write lock for the whole import.
    drzitel.ExecSQL("BEGIN IMMEDIATE");
    try {
        databaze::ImportujXML(soubor_, xml_, 2025);
        ADD_FAILURE() << "no error";
    } catch (const sqlitewrap::ESQLiteException &e) {
        // The import fails with SQLITE_BUSY while the lock is held.
        EXPECT_EQ(e.Kod(), SQLITE_BUSY) << e.what();
    }
    drzitel.ExecSQL("ROLLBACK");
    // Neither L1 nor L2 was saved after the lock was released.
    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0);
}

TEST_F(Vymena, ImportDoObdobiJenProCteniVyvolaChybuANicNeulozi)
{
    ZapisSoubor(xml_, XML({Zaznam("R1"), Zaznam("R2")}));
    // The folder stays fully open, so only the read-only period file blocks the write.
    fs::permissions(slozka_.Cesta(), fs::perms::all);
    fs::permissions(xml_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(soubor_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The superuser may write any file, so the import runs as an unprivileged user.
    const int kod = VPodprocesu([&] {
        // Only under root does the child switch to an unprivileged group and then user; 2 reports
        // a failed switch.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 2;
        try {
            databaze::ImportujXML(soubor_, xml_, 2025);
        } catch (const sqlitewrap::ESQLiteException &e) {
            // 0 only for SQLITE_READONLY; 3 for another code, 1 if the import succeeded.
            return e.Kod() == SQLITE_READONLY ? 0 : 3;
        }
        return 1;
    });
    EXPECT_EQ(kod, 0);
    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0);
}

TEST_F(Vymena, ImportPreskociZaznamSNeplatnymDatem)
{
    // Unlike the dotted form, an invalid ISO-form date only skips its record and the import goes
    // on.
    Importuj(XML({
        Zaznam("T1"),
        Zaznam("T2", "<Datum>2025.1.1-a-b</Datum>"),
        Zaznam("T3", "<Datum>2025-02-29</Datum>"),
        Zaznam("T4", "<Datum>2025-13-45</Datum>"),
        Zaznam("T5", "<Datum>2025-1-5x</Datum>"),
        Zaznam("T6", "<Datum>2025-1-5</Datum>"),
    }));
    std::vector<std::string> data;
    for (const auto &r : Radky(soubor_))
        data.push_back(r.CisloDokladu + " " + r.Datum);
    EXPECT_EQ(data, (std::vector<std::string>{"T1 2025-03-05", "T6 2025-01-05"}));

    // What the import stored, its export gives back to the next import.
    databaze::ExportujXML(soubor_, "SELECT * FROM Data", xml_);
    const std::string cil = slozka_.Soubor("BrevantaLux2025-kopie.sqlite");
    ASSERT_TRUE(databaze::VytvorDatabazi(cil));
    databaze::ImportujXML(cil, xml_, 2025);
    // Both kept records come back through the copy.
    EXPECT_EQ(databaze::SpoctiZaznamy(cil), 2);
}

TEST_F(Vymena, ImportSouboruBezZaznamuNicNeulozi)
{
    // A root with no records is a valid file and imports nothing.
    Importuj("<data/>");
    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 0);
}

TEST_F(Vymena, ImportDesetiTisicZaznamu)
{
    // Records G1 to G10000, each with a receipt of i,25.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<data>\r\n";
    for (int i = 1; i <= 10000; ++i)
        text += "  <zaznam><Datum>2025-02-03</Datum><CisloDokladu>G" + std::to_string(i) +
                "</CisloDokladu><Popis>Položka</Popis><Prijem>" + std::to_string(i) +
                ",25</Prijem><Vydaj>0,00</Vydaj></zaznam>\r\n";
    Importuj(text + "</data>\r\n");

    EXPECT_EQ(databaze::SpoctiZaznamy(soubor_), 10000);
    double prijmy = 0, vydaje = 0;
    databaze::SoucetPrijmuVydaju(soubor_, prijmy, vydaje);
    // 1 + … + 10 000 = 50 005 000, plus 10 000 × 0,25 = 2500.
    EXPECT_DOUBLE_EQ(prijmy, 10000.0 * 10001 / 2 + 2500);
}

// --- the import's date routines ---

TEST(DatumNaISO, Tabulka)
{
    // Each case is an input, the expected ISO text and the year. Text that is no date gives
    // 2000-01-01 with year 9999. Dotted forms accept spaces and padding, while the slash form and
    // trailing characters are not read.
    struct {
        const char *text;
        const char *datum;
        int rok;
    } const pripady[] = {
        {"2025-03-05", "2025-03-05", 2025},
        {"2025-1-5", "2025-01-05", 2025},
        {"2024-2-29", "2024-02-29", 2024},
        {"2025-03-05 10:30:00", "2025-03-05", 2025},
        {"2025-3-5T10:30", "2025-03-05", 2025},
        {"2025-02-29", "2000-01-01", 9999},      // no date: never inserted
        {"2025-13-45", "2000-01-01", 9999},
        {"2025.1.1-a-b", "2000-01-01", 9999},
        {"2025-1-5x", "2000-01-01", 9999},
        {"abcd-ef-gh", "2000-01-01", 9999},
        {"25-1-5", "2000-01-01", 9999},
        {"5.3.2025", "2025-03-05", 2025},
        {"5. 3. 2025", "2025-03-05", 2025},
        {" 05.03.2025 ", "2025-03-05", 2025},
        {"5/3/2025", "2000-01-01", 9999},
        {"2025-03-05-1", "2000-01-01", 9999},
        {"", "2000-01-01", 9999},
    };
    for (const auto &p : pripady) {
        EXPECT_EQ(databaze::DatumNaISO(p.text), p.datum) << p.text;
        EXPECT_EQ(databaze::RokZData(p.text), p.rok) << p.text;
    }
}

TEST(DatumNaISO, TeckovanyTextKteryNeniDatemVyvolaChybu)
{
    // Dotted text that is not a real date throws, from either routine, instead of giving the
    // fallback pair.
    EXPECT_THROW(databaze::DatumNaISO("31.02.2025"), platform::EConvertError);
    EXPECT_THROW(databaze::RokZData("a.b.c"), platform::EConvertError);
}

} // namespace
