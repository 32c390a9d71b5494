/*
 * Exercises the SQLite wrapper against real database files in temporary folders. It covers error
 * naming, opening, error messages and codes, named-parameter binding, reading past the first
 * statement, result-set navigation, locking and read-only access. Before each test, the fixture
 * creates table T with a unique Jmeno column through its own short-lived connection. Each test
 * then opens a fresh TSQLiteDatabase on a file that already has the schema. Chyba runs a callable
 * and captures the message, primary code and extended code of the ESQLiteException it raises, and
 * ZpravaChyby keeps only the message. Many checks compare whole messages verbatim, including their
 * \r\n separators.
 */
#include "datastore/SQLiteWrap.h"

#include "docasna_slozka.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

using namespace sqlitewrap;
using testpodpora::TDocasnaSlozka;

namespace {

// What the exception that the call raises carries; fails the test when it raises none.
struct TChyba {
    // The exception's what() text, compared character for character, so the \r\n separators and
    // doubled percent signs matter.
    std::string Zprava;
    // Both codes stay 0 when the callable raises nothing, so a later code check fails as well as
    // the ADD_FAILURE below.
    int Kod = 0;
    int RozsirenyKod = 0;
};

// Only ESQLiteException is caught; any other exception escapes the lambda and gtest reports the
// test as failed with it.
template <typename F>
TChyba Chyba(F &&f)
{
    try {
        f();
    } catch (const ESQLiteException &e) {
        return {e.what(), e.Kod(), e.RozsirenyKod()};
    }
    // Reached only when f returned normally; a nonfatal failure, so the test goes on and its
    // expectations compare against the empty defaults.
    ADD_FAILURE() << "no ESQLiteException";
    return {};
}

template <typename F>
std::string ZpravaChyby(F &&f)
{
    // Forwarding keeps the callable's value category; used where a test checks the message but no
    // code.
    return Chyba(std::forward<F>(f)).Zprava;
}

class SQLiteWrap : public ::testing::Test {
protected:
    // Declared before soubor, whose initialiser calls slozka.Soubor; members initialise in
    // declaration order, so swapping the two would use an unconstructed folder.
    TDocasnaSlozka slozka;
    std::string soubor = slozka.Soubor("pokus.sqlite");

    void SetUp() override
    {
        // This connection is destroyed at the end of SetUp, so each test opens its own connection
        // on a file that already holds T.
        TSQLiteDatabase db(soubor);
        // Jmeno is UNIQUE so a repeated name fails with SQLITE_CONSTRAINT_UNIQUE; Cislo has
        // NUMERIC affinity, so 1.5 stays real and an unbound value stays NULL.
        db.ExecSQL("CREATE TABLE T (Id INTEGER PRIMARY KEY, Jmeno TEXT UNIQUE, Cislo NUMERIC)");
    }
};

} // namespace

TEST(SQLiteErrorName, PojmenujeZnameKodyAOstatniPopise)
{
    // Extended codes are a primary code plus a multiple of 256, e.g. 261 = 5 + 256. 2067, the
    // extended code seen in the uniqueness test below, has no name here. Unnamed values, negatives
    // included, are written with the number in quotes.
    const std::pair<int, std::string> pripady[] = {
        {0, "SQLITE_OK"},
        {5, "SQLITE_BUSY"},
        {26, "SQLITE_NOTADB"},
        {100, "SQLITE_ROW"},
        {101, "SQLITE_DONE"},
        {261, "SQLITE_BUSY_RECOVERY"},
        {1290, "SQLITE_IOERR_DIR_FSYNC"},
        {3594, "SQLITE_IOERR_CHECKRESERVEDLOCK"},
        {5898, "SQLITE_IOERR_DELETE_NOENT"},
        {27, "Unknown SQLite Error Code \"27\""},
        {-1, "Unknown SQLite Error Code \"-1\""},
        {2067, "Unknown SQLite Error Code \"2067\""},
        {6154, "Unknown SQLite Error Code \"6154\""},
    };
    // The streamed code labels which case failed.
    for (const auto &[kod, nazev] : pripady)
        EXPECT_EQ(SQLiteErrorName(kod), nazev) << kod;
}

TEST(SQLiteOtevreni, VytvoriChybejiciSouborAOhlasiNeexistujiciSlozku)
{
    TDocasnaSlozka slozka;
    const std::string novy = slozka.Soubor("novy.sqlite");
    { TSQLiteDatabase db(novy); }
    EXPECT_TRUE(std::filesystem::exists(novy));

    // The folder chybi does not exist, so opening fails; the % in the name shows how the path is
    // rendered in the message.
    const std::string chybny = slozka.Soubor("chybi/100%.sqlite");
    const TChyba chyba = Chyba([&] { TSQLiteDatabase db(chybny); });
    // Three parts joined by \r\n: the wrapper's context, then name [code]: SQLite's text, then the
    // path with each % written as %%.
    EXPECT_EQ(chyba.Zprava,
              "Failed to open database\r\nSQLITE_CANTOPEN [14]: unable to open database file\r\n"
                  + slozka.Soubor("chybi/100%%.sqlite"));
    EXPECT_EQ(chyba.Kod, SQLITE_CANTOPEN);
    // On a failed open the extended code equals the primary one.
    EXPECT_EQ(chyba.RozsirenyKod, SQLITE_CANTOPEN);
}

TEST(SQLiteOtevreni, SouborKteryNeniDatabaziSelzeUPrvnihoPrikazu)
{
    TDocasnaSlozka slozka;
    const std::string soubor = slozka.Soubor("text.sqlite");
    // The text is long enough to cover the header area SQLite checks. Construction below still
    // succeeds, and the fault shows only at the first statement.
    std::ofstream(soubor) << "This is a plain text file, not a database at all.\n"
                             "It is long enough to fill SQLite's header area........\n";
    TSQLiteDatabase db(soubor);
    // The context line here reads "Error executing SQL", unlike the ExecSQL failures further down,
    // which read "Error executing SQL statement".
    const TChyba chyba = Chyba([&] { db.GetTableValue("SELECT Count(*) FROM Data"); });
    EXPECT_EQ(chyba.Zprava,
              "Error executing SQL\r\nSQLITE_NOTADB [26]: file is not a database\r\n"
              "SELECT Count(*) FROM Data");
    EXPECT_EQ(chyba.Kod, SQLITE_NOTADB);
}

TEST_F(SQLiteWrap, PoruseniJedinecnostiUvadiRozsirenyKodAObjektZustanePouzitelny)
{
    TSQLiteDatabase db(soubor);
    db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('a')");
    const TChyba chyba = Chyba([&] { db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('a')"); });
    // 2067 has no name, so the message falls back to the unknown-code form but still shows the
    // extended code in brackets.
    EXPECT_EQ(chyba.Zprava,
              "Error executing SQL statement\r\nUnknown SQLite Error Code \"2067\" [2067]: "
              "UNIQUE constraint failed: T.Jmeno\r\nINSERT INTO T (Jmeno) VALUES ('a')");
    EXPECT_EQ(chyba.Kod, SQLITE_CONSTRAINT);
    EXPECT_EQ(chyba.RozsirenyKod, SQLITE_CONSTRAINT_UNIQUE);
    // The connection stays usable after the failure: the next insert runs, and RowsChanged reports
    // only that one row.
    db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('b')");
    EXPECT_EQ(db.RowsChanged(), 1);
    // Two rows, 'a' and 'b'; the rejected duplicate left nothing.
    EXPECT_EQ(db.GetTableValue("SELECT Count(*) FROM T"), 2);
}

TEST_F(SQLiteWrap, ProcentaPrikazuJsouVeZpraveZdvojena)
{
    TSQLiteDatabase db(soubor);
    // The missing table makes it fail, and each % of the LIKE pattern comes back doubled in the
    // quoted statement.
    EXPECT_EQ(ZpravaChyby([&] { db.GetTable("SELECT * FROM Chybi WHERE x LIKE '%a%'"); }),
              "Error executing SQL\r\nSQLITE_ERROR [1]: no such table: Chybi\r\n"
              "SELECT * FROM Chybi WHERE x LIKE '%%a%%'");
}

TEST_F(SQLiteWrap, VazeTextyCelaADesetinnaCislaPodleJmena)
{
    TSQLiteDatabase db(soubor);
    // Begins from an empty parameter list whatever was added before.
    db.ParamsClear();
    // An empty string binds as text, not NULL, as the typeof column of the first row checks.
    db.AddParamText(":j", "");
    db.AddParamFloat(":c", 1.5);
    // No statement uses :nikde; a name with no placeholder is skipped without an error.
    db.AddParamText(":nikde", "ignored");
    // The list empties once this statement binds, so the second insert must add :j again and gets
    // no :c.
    db.ExecSQL("INSERT INTO T (Jmeno, Cislo) VALUES (:j, :c)");
    db.AddParamInt(":j", 1);                // replaced by the next entry of the same name
    db.AddParamText(":j", "Žluťoučký kůň");
    db.ExecSQL("INSERT INTO T (Jmeno, Cislo) VALUES (:j, :c)"); // :c stays NULL

    // Columns are 0 Jmeno, 1 its type, 2 Cislo, 3 its type; rows come in insertion order.
    const auto t = db.GetTable("SELECT Jmeno, typeof(Jmeno), Cislo, typeof(Cislo) FROM T "
                               "ORDER BY Id");
    EXPECT_EQ(t->FieldAsString(0), "");
    EXPECT_EQ(t->FieldAsString(1), "text");
    // NUMERIC affinity keeps 1.5 as a real.
    EXPECT_EQ(t->FieldAsDouble(2), 1.5);
    t->Next();
    EXPECT_EQ(t->FieldAsString(0), "Žluťoučký kůň");
    EXPECT_EQ(t->FieldAsString(3), "null");
    // A NULL reads as an empty string through FieldAsString and as 0 through FieldAsInteger.
    EXPECT_EQ(t->FieldAsString(2), "");
    EXPECT_EQ(t->FieldAsInteger(2), 0);
}

TEST_F(SQLiteWrap, ParametrySlouziJenJednomuPrikazuIKdyzSelze)
{
    TSQLiteDatabase db(soubor);
    db.AddParamText(":j", "x");
    db.ExecSQL("INSERT INTO T (Jmeno) VALUES (:j)");
    // Params() exposes the pending list, which is empty after a successful run.
    EXPECT_TRUE(db.Params().empty());

    db.AddParamText(":j", "x");
    // The second 'x' breaks UNIQUE while stepping, after binding, and the list is cleared all the
    // same.
    EXPECT_THROW(db.ExecSQL("INSERT INTO T (Jmeno) VALUES (:j)"), ESQLiteException);
    EXPECT_TRUE(db.Params().empty());

    db.AddParamText(":j", "x");
    // GetTable clears the list in the same way as ExecSQL.
    db.GetTable("SELECT * FROM T WHERE Jmeno = :j");
    EXPECT_TRUE(db.Params().empty());

    // A statement that cannot be prepared never binds; its parameters stay.
    db.AddParamText(":j", "x");
    EXPECT_THROW(db.ExecSQL("INSERT INTO Chybi VALUES (:j)"), ESQLiteException);
    // The one entry added just before remains.
    EXPECT_EQ(db.Params().size(), 1u);
}

TEST_F(SQLiteWrap, ProvedeJenPrvniPrikazTextu)
{
    TSQLiteDatabase db(soubor);
    // Only the first INSERT runs; the text after the semicolon is dropped without an error.
    db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('a'); INSERT INTO T (Jmeno) VALUES ('b')");
    EXPECT_EQ(db.GetTableValue("SELECT Count(*) FROM T"), 1);
}

// What follows the first statement, past blanks and comments; nothing of the text runs.
TEST_F(SQLiteWrap, DalsiPrikazZaPrvnim)
{
    // Each case pairs an input with the rest DalsiPrikaz returns. The rest starts at the next
    // statement's first character. A semicolon inside a string literal does not end a statement,
    // and a trailing comment, even an unterminated one, leaves nothing. In "SELECT 1;;" the empty
    // second statement ";" is itself the rest.
    const struct {
        const char *sql;
        const char *dalsi;
    } pripady[] = {
        {"SELECT 1", ""},
        {"SELECT 1;", ""},
        {"SELECT 1; -- konec\n /* poznámka */ \t\r\n\f", ""},
        {"SELECT 1; /* neukončená poznámka", ""},
        {"SELECT 1 - -2 -- bez konce řádku", ""},
        {"   ", ""},
        {"SELECT 1; DELETE FROM T", "DELETE FROM T"},
        {"SELECT ';' AS A; -- a pak\n/* ještě */ SELECT 2", "SELECT 2"},
        {"SELECT 1;;", ";"},
        {"INSERT INTO T (Jmeno) VALUES ('a');\nINSERT INTO T (Jmeno) VALUES ('b')",
         "INSERT INTO T (Jmeno) VALUES ('b')"},
    };
    TSQLiteDatabase db(soubor);
    for (const auto &p : pripady)
        EXPECT_EQ(db.DalsiPrikaz(p.sql), p.dalsi) << p.sql;
    // Count 0 shows that neither the DELETE nor the INSERT texts were executed.
    EXPECT_EQ(db.GetTableValue("SELECT Count(*) FROM T"), 0);
    // The first statement is prepared, so an unknown column raises, quoting the whole text.
    EXPECT_EQ(Chyba([&] { db.DalsiPrikaz("SELECT Nic FROM T; SELECT 1"); }).Zprava,
              "Error executing SQL\r\nSQLITE_ERROR [1]: no such column: Nic\r\n"
              "SELECT Nic FROM T; SELECT 1");
    // TJenCteni opens the file for reading only. A reading first statement is accepted even when
    // the rest would write.
    TSQLiteDatabase cteni(soubor, TSQLiteDatabase::TJenCteni{});
    EXPECT_EQ(cteni.DalsiPrikaz("SELECT 1 AS A; DELETE FROM T"), "DELETE FROM T");
    // A writing first statement is refused on that connection with KodOdmitnuto.
    EXPECT_EQ(Chyba([&] { cteni.DalsiPrikaz("DELETE FROM T; SELECT 1"); }).Kod, KodOdmitnuto);
}

// The named parameters of the first statement, as SQLite reads them; nothing of the text runs.
TEST_F(SQLiteWrap, ParametryPrvnihoPrikazu)
{
    // Names in order of first appearance, each once. Text inside comments, string literals and
    // quoted identifiers of all three quoting styles is not a parameter. ? and ?2 have no name and
    // are left out. Only the first statement is read, and non-ASCII names are kept whole.
    const struct {
        const char *sql;
        std::vector<std::string> parametry;
    } pripady[] = {
        {"SELECT 1", {}},
        {"   ", {}},
        {"SELECT :a, @b, $c, :a", {":a", "@b", "$c"}},
        {"SELECT :Od -- čas 10:30", {":Od"}},
        {"SELECT :Od /* 10:30 */ + :Do", {":Od", ":Do"}},
        {"SELECT /* it's */ :Od", {":Od"}},
        {"SELECT ':Nic', 'it''s :Nic', :Od", {":Od"}},
        {"SELECT \":Nic\", [:Nic], `:Nic`, :Od FROM (SELECT 1 AS \":Nic\", 2 AS [:Nic], "
         "3 AS `:Nic`)",
         {":Od"}},
        {"SELECT ?, ?2, :Od", {":Od"}},
        {"SELECT :částka", {":částka"}},
        {"SELECT :Od; SELECT :Do", {":Od"}},
        {"INSERT INTO T (Jmeno) VALUES (:j)", {":j"}},
    };
    TSQLiteDatabase db(soubor);
    // A pending :j is added to show that Parametry neither binds nor clears the list, as the size
    // check after the loop confirms.
    db.AddParamText(":j", "x");
    for (const auto &p : pripady)
        EXPECT_EQ(db.Parametry(p.sql), p.parametry) << p.sql;
    EXPECT_EQ(db.Params().size(), 1u);
    // Nothing ran: the INSERT case left T empty.
    EXPECT_EQ(db.GetTableValue("SELECT Count(*) FROM T"), 0);
    // The statement is prepared, so an unknown column raises with the text quoted.
    EXPECT_EQ(Chyba([&] { db.Parametry("SELECT Nic FROM T WHERE A = :a"); }).Zprava,
              "Error executing SQL\r\nSQLITE_ERROR [1]: no such column: Nic\r\n"
              "SELECT Nic FROM T WHERE A = :a");
    TSQLiteDatabase cteni(soubor, TSQLiteDatabase::TJenCteni{});
    // On the read-only connection a DELETE is refused before its parameters are listed.
    EXPECT_EQ(Chyba([&] { cteni.Parametry("DELETE FROM T WHERE Jmeno = :j"); }).Kod,
              KodOdmitnuto);
}

TEST_F(SQLiteWrap, TextBezPrikazuNevyvolaChybuADaPrazdnyVysledek)
{
    TSQLiteDatabase db(soubor);
    // A pending parameter that the comment-only text below cannot use.
    db.AddParamInt(":x", 1);
    // A text holding only a comment prepares to no statement; ExecSQL returns quietly and still
    // empties the list.
    EXPECT_NO_THROW(db.ExecSQL("  -- only a comment"));
    EXPECT_TRUE(db.Params().empty());

    // Blank text gives an empty set with no columns rather than an error.
    const auto t = db.GetTable("   ");
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->ColCount(), 0);
    EXPECT_EQ(t->RowCount(), 0);
    // Any name lookup on it raises an ESQLiteException with its own message.
    const TChyba chyba = Chyba([&] { t->FieldIndex("Celkem"); });
    EXPECT_EQ(chyba.Zprava, "Field Celkem Not found. Empty dataset");
    EXPECT_EQ(chyba.Kod, -1);   // no failure of SQLite
}

TEST_F(SQLiteWrap, SloupceVysledkuNajdeBezOhleduNaVelikostPismen)
{
    TSQLiteDatabase db(soubor);
    db.ExecSQL("INSERT INTO T (Jmeno, Cislo) VALUES ('a', 2.25)");
    db.ExecSQL("INSERT INTO T (Jmeno, Cislo) VALUES ('b', 3)");
    // x and X are one name when case is ignored, so the lookup shows which of them wins.
    const auto t = db.GetTable("SELECT Sum(Cislo) AS CelkemPrijem, Jmeno AS x, Id AS X FROM T");
    // Field names are reported in upper case.
    EXPECT_EQ(t->FieldName(0), "CELKEMPRIJEM");
    EXPECT_EQ(t->FieldIndex("celkemprijem"), 0);
    // "X" resolves to index 1, the first column of that name, not the later one at index 2.
    EXPECT_EQ(t->FieldIndex("X"), 1);
    // 2.25 + 3 = 5.25, a real, read back as text.
    EXPECT_EQ(t->FieldAsStringByName("CelkemPrijem"), "5.25");
    EXPECT_EQ(ZpravaChyby([&] { t->FieldIndex("Nic"); }), "Field not found in dataset: Nic");
}

TEST_F(SQLiteWrap, PocitaRadkyPriPosunuVpred)
{
    TSQLiteDatabase db(soubor);
    // Max over an empty table is NULL and a query with no rows has no value; both give 0.
    EXPECT_EQ(db.GetTableValue("SELECT Max(Id) FROM T"), 0);
    EXPECT_EQ(db.GetTableValue("SELECT Id FROM T"), 0);
    for (const char *j : {"a", "b", "c"}) {
        db.AddParamText(":j", j);
        db.ExecSQL("INSERT INTO T (Jmeno) VALUES (:j)");
    }
    const auto t = db.GetTable("SELECT Jmeno FROM T ORDER BY Jmeno");
    // RowCount counts the rows stepped so far, not the size of the result: 1 right after GetTable,
    // 3 once Eof is reached.
    EXPECT_EQ(t->RowCount(), 1);
    std::string vse;
    for (; !t->Eof(); t->Next())
        vse += t->FieldAsString(0);
    EXPECT_EQ(vse, "abc");
    EXPECT_EQ(t->RowCount(), 3);
}

TEST_F(SQLiteWrap, ZamekZapisuJinehoSpojeniSelzeIhnedANicNezapise)
{
    TSQLiteDatabase drzitel(soubor);
    // BEGIN IMMEDIATE takes the write lock and holds it until the COMMIT below.
    drzitel.ExecSQL("BEGIN IMMEDIATE");
    {
        TSQLiteDatabase db(soubor);
        // While the lock is held, another connection's insert fails with SQLITE_BUSY.
        const TChyba chyba = Chyba([&] { db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('z')"); });
        EXPECT_EQ(chyba.Zprava,
                  "Error executing SQL statement\r\nSQLITE_BUSY [5]: database is locked\r\n"
                  "INSERT INTO T (Jmeno) VALUES ('z')");
        EXPECT_EQ(chyba.Kod, SQLITE_BUSY);
    }
    drzitel.ExecSQL("COMMIT");
    // Count 0: the refused insert stored nothing.
    EXPECT_EQ(drzitel.GetTableValue("SELECT Count(*) FROM T"), 0);
}

TEST_F(SQLiteWrap, SouborJenProCteniOdmitneZapis)
{
    // The folder is left fully open, so only the file's read-only mode refuses the write.
    std::filesystem::permissions(slozka.Cesta(), std::filesystem::perms::all);
    std::filesystem::permissions(soubor, std::filesystem::perms::owner_read
                                             | std::filesystem::perms::group_read
                                             | std::filesystem::perms::others_read);
    // The superuser may write any file, so the check runs as an unprivileged user.
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    // The child reports by exit code: 2 if dropping privileges failed, 0 if refused with
    // SQLITE_READONLY, 3 for another code, 4 if the insert went through.
    if (pid == 0) {
        // The switch happens only under root. The group is changed before the user, since after
        // setuid the process may no longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        try {
            TSQLiteDatabase db(soubor);
            db.ExecSQL("INSERT INTO T (Jmeno) VALUES ('z')");
        } catch (const ESQLiteException &e) {
            _exit(e.Kod() == SQLITE_READONLY ? 0 : 3);
        }
        _exit(4);
    }
    int stav = 0;
    // A child killed by a signal does not count as exited, and the ASSERT fails.
    waitpid(pid, &stav, 0);
    ASSERT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 0);
    // The parent reopens the file to confirm no row was inserted.
    TSQLiteDatabase db(soubor);
    EXPECT_EQ(db.GetTableValue("SELECT Count(*) FROM T"), 0);
}

// A connection for reading only prepares what reads and refuses anything else before it runs:
// no file appears and the database stays as it was.
TEST_F(SQLiteWrap, SpojeniJenProCteniPripraviJenCteni)
{
    TSQLiteDatabase db(soubor, TSQLiteDatabase::TJenCteni{});
    // The recursive CTE gives i = 1, 2, 3, and the left join to the empty T keeps those 3 rows:
    // Count(*) 3 + Max(i) 3 = 6.
    EXPECT_EQ(db.GetTableValue("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 3) SELECT Count(*) + Max(i) FROM n LEFT JOIN T"),
              6);
    const std::string kopie = slozka.Soubor("kopie.sqlite");
    for (const std::string &sql :
         {"VACUUM INTO '" + kopie + "'", std::string("VACUUM"), "ATTACH '" + kopie + "' AS K",
          std::string("PRAGMA user_version = 1"), std::string("PRAGMA user_version"),
          std::string("INSERT INTO T (Jmeno) VALUES ('z')"), std::string("CREATE TEMP TABLE X (A)"),
          std::string("BEGIN")}) {
        EXPECT_EQ(Chyba([&] { db.GetTable(sql); }).Kod, KodOdmitnuto) << sql;
        EXPECT_EQ(Chyba([&] { db.ExecSQL(sql); }).Kod, KodOdmitnuto) << sql;
    }
    // No VACUUM INTO or ATTACH created the copy.
    EXPECT_FALSE(std::filesystem::exists(kopie));
    TSQLiteDatabase zapis(soubor);
    // A writable connection sees user_version still 0 and T still empty.
    EXPECT_EQ(zapis.GetTableValue("PRAGMA user_version"), 0);
    EXPECT_EQ(zapis.GetTableValue("SELECT Count(*) FROM T"), 0);
}

TEST_F(SQLiteWrap, OdmitnuteZavreniSeZopakujeAPakVzda)
{
    // CloseRetryMs is a static setting shared by every connection; 1 ms makes the refused close
    // give up quickly.
    TSQLiteDatabase::CloseRetryMs = 1;
    sqlite3 *spojeni = nullptr;
    sqlite3_stmt *visici = nullptr;
    {
        TSQLiteDatabase db(soubor);
        // Handle exposes the raw sqlite3 pointer, used here to leave a statement behind.
        spojeni = db.Handle();
        // A statement left unfinalized makes SQLite refuse the close.
        ASSERT_EQ(sqlite3_prepare_v2(spojeni, "SELECT 1", -1, &visici, nullptr), SQLITE_OK);
    }
    // Set to 100 again, so later tests do not inherit the 1 ms value.
    TSQLiteDatabase::CloseRetryMs = 100;
    // The connection is still open; release it properly.
    sqlite3_finalize(visici);
    // With the statement finalized, the close now succeeds.
    EXPECT_EQ(sqlite3_close(spojeni), SQLITE_OK);
}
