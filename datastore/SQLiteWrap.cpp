#include "SQLiteWrap.h"

#include "platform/pismena.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <sys/mman.h>
#include <thread>
#include <utility>

namespace sqlitewrap {

static_assert(KodPorusenePodminky == SQLITE_CONSTRAINT);
static_assert(KodOdmitnuto == SQLITE_AUTH);

namespace {

const char *const c_failopen = "Failed to open database";
const char *const c_nomessage = "Unknown error description";
const char *const c_errorsql = "Error executing SQL";
const char *const c_errorprepare = "Could not prepare SQL statement";
const char *const c_errorexec = "Error executing SQL statement";
const char *const c_errordata = "Could not retrieve data";

// The library is initialised when the first connection opens, on whichever thread opens it,
// so that preparing its page cache delays no one who has not yet asked for a connection; it
// is shut down when the program ends.
//
// Every call opens its own connection, whose page cache would otherwise be allocated anew and
// handed back to the system when the connection closes, so that every call pays for fresh
// memory again. Instead the page cache comes from one buffer that the process keeps, mapped
// with its pages present from the start: enough slots for the default cache size of one
// connection (2000 KiB) of pages of the default size; larger pages, or more connections open
// at once, take memory from the heap as before.
class TSQLiteModul {
public:
    TSQLiteModul()
    {
        int hlavicka = 0;
        sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &hlavicka);
        const int slot = (velikostStranky + hlavicka + 7) / 8 * 8;
        bajtu_ = std::size_t(slot) * pocetStranek;
        void *pamet = mmap(nullptr, bajtu_, PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (pamet != MAP_FAILED) {
            stranky_ = pamet;
            sqlite3_config(SQLITE_CONFIG_PAGECACHE, stranky_, slot, pocetStranek);
        }
        sqlite3_initialize();
    }
    ~TSQLiteModul()
    {
        sqlite3_shutdown();
        if (stranky_)
            munmap(stranky_, bajtu_);
    }
    TSQLiteModul(const TSQLiteModul &) = delete;
    TSQLiteModul &operator=(const TSQLiteModul &) = delete;

private:
    static constexpr int velikostStranky = 4096;
    static constexpr int pocetStranek = 2000 * 1024 / velikostStranky;
    void *stranky_ = nullptr;
    std::size_t bajtu_ = 0;
};

void PripravKnihovnu()
{
    static TSQLiteModul modul;
}

// The second and third lines of every error report: "\r\n%s [%d]: %s\r\n%s".
std::string ErrorLines(std::int32_t code, const std::string &message, const std::string &text)
{
    return "\r\n" + SQLiteErrorName(code) + " [" + std::to_string(code) + "]: " + message
           + "\r\n" + text;
}

std::string DoubledPercent(const std::string &s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        out += c;
        if (c == '%')
            out += '%';
    }
    return out;
}

// The authorizer of a connection for reading only: what a query reads, nothing else. ATTACH,
// PRAGMA, writes (also to temporary tables) and transactions are refused when prepared; the
// flag it is given records the refusal.
int PovolJenCteni(void *odmitnuto, int akce, const char *, const char *, const char *,
                  const char *)
{
    switch (akce) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        *static_cast<bool *>(odmitnuto) = true;
        return SQLITE_DENY;
    }
}

// The report of a statement that a connection for reading only refuses.
[[noreturn]] void Odmitnuto(const std::string &sql)
{
    throw ESQLiteException(
        c_errorsql + ErrorLines(SQLITE_AUTH, sqlite3_errstr(SQLITE_AUTH), DoubledPercent(sql)),
        SQLITE_AUTH);
}

bool JeMezera(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// Where the text's first character stands that is neither a blank nor part of a comment, as
// SQLite reads them: "--" to the end of the line, "/*" to "*/" or to the end of the text.
std::size_t ZaMezeramiAKomentari(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (JeMezera(text[i])) {
            ++i;
        } else if (text.substr(i, 2) == "--") {
            i = std::min(text.find('\n', i), text.size());
        } else if (text.substr(i, 2) == "/*") {
            const std::size_t konec = text.find("*/", i + 2);
            i = konec == std::string_view::npos ? text.size() : konec + 2;
        } else {
            break;
        }
    }
    return i;
}

// Empties the parameter list when binding ends, also when an exception passes.
struct TParamsClearGuard {
    TSQLiteDatabase &db;
    ~TParamsClearGuard() { db.ParamsClear(); }
};

} // namespace

std::string SQLiteErrorName(std::int32_t code)
{
    static const std::array<const char *, 27> primary = {
        "SQLITE_OK",       "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",
        "SQLITE_ABORT",    "SQLITE_BUSY",     "SQLITE_LOCKED",   "SQLITE_NOMEM",
        "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",   "SQLITE_CORRUPT",
        "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
        "SQLITE_EMPTY",    "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",   "SQLITE_NOLFS",    "SQLITE_AUTH",
        "SQLITE_FORMAT",   "SQLITE_RANGE",    "SQLITE_NOTADB",
    };
    static const std::array<std::pair<std::int32_t, const char *>, 34> others = {{
        {100, "SQLITE_ROW"},
        {101, "SQLITE_DONE"},
        {261, "SQLITE_BUSY_RECOVERY"},
        {262, "SQLITE_LOCKED_SHAREDCACHE"},
        {264, "SQLITE_READONLY_RECOVERY"},
        {266, "SQLITE_IOERR_READ"},
        {267, "SQLITE_CORRUPT_VTAB"},
        {270, "SQLITE_CANTOPEN_NOTEMPDIR"},
        {516, "SQLITE_ABORT_ROLLBACK"},
        {520, "SQLITE_READONLY_CANTLOCK"},
        {522, "SQLITE_IOERR_SHORT_READ"},
        {526, "SQLITE_CANTOPEN_ISDIR"},
        {778, "SQLITE_IOERR_WRITE"},
        {782, "SQLITE_CANTOPEN_FULLPATH"},
        {1034, "SQLITE_IOERR_FSYNC"},
        {1290, "SQLITE_IOERR_DIR_FSYNC"},
        {1546, "SQLITE_IOERR_TRUNCATE"},
        {1802, "SQLITE_IOERR_FSTAT"},
        {2058, "SQLITE_IOERR_UNLOCK"},
        {2314, "SQLITE_IOERR_RDLOCK"},
        {2570, "SQLITE_IOERR_DELETE"},
        {2826, "SQLITE_IOERR_BLOCKED"},
        {3082, "SQLITE_IOERR_NOMEM"},
        {3338, "SQLITE_IOERR_ACCESS"},
        {3594, "SQLITE_IOERR_CHECKRESERVEDLOCK"},
        {3850, "SQLITE_IOERR_LOCK"},
        {4106, "SQLITE_IOERR_CLOSE"},
        {4362, "SQLITE_IOERR_DIR_CLOSE"},
        {4618, "SQLITE_IOERR_SHMOPEN"},
        {4874, "SQLITE_IOERR_SHMSIZE"},
        {5130, "SQLITE_IOERR_SHMLOCK"},
        {5386, "SQLITE_IOERR_SHMMAP"},
        {5642, "SQLITE_IOERR_SEEK"},
        {5898, "SQLITE_IOERR_DELETE_NOENT"},
    }};

    if (code >= 0 && code < std::int32_t(primary.size()))
        return primary[std::size_t(code)];
    for (const auto &[c, name] : others)
        if (c == code)
            return name;
    return "Unknown SQLite Error Code \"" + std::to_string(code) + "\"";
}

bool SQLiteKnihovnaPouzitelna(int minVersion)
{
    return sqlite3_libversion_number() >= minVersion;
}

std::string SQLiteKnihovnaNazev()
{
    return "libsqlite3.so.0";
}

// ---------------------------------------------------------------------------------------------
// TSQLiteDatabase

int TSQLiteDatabase::CloseRetryMs = 100;

// Prepares the first statement of the text; null when the text holds none. A connection for
// reading only reports what its authorizer refused, and also a statement that SQLite does not
// find read-only (VACUUM, which the authorizer never sees whole), with SQLITE_AUTH.
sqlite3_stmt *TSQLiteDatabase::Prepare(const std::string &sql, std::size_t *delkaPrikazu)
{
    sqlite3_stmt *stmt = nullptr;
    const char *zbytek = nullptr;
    m_odmitnuto = false;
    const int rc = sqlite3_prepare_v2(m_handle, sql.c_str(), int(sql.size()), &stmt, &zbytek);
    if (delkaPrikazu)
        *delkaPrikazu = zbytek ? std::size_t(zbytek - sql.c_str()) : sql.size();
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        if (m_odmitnuto)
            Odmitnuto(sql);
        RaiseError(c_errorsql, sql);
        throw ESQLiteException(c_errorsql + ErrorLines(rc, sqlite3_errstr(rc), sql), rc);
    }
    if (!stmt)
        RaiseError(c_errorprepare, sql); // SQLite records no error for an empty text
    if (stmt && m_jenCteni && !sqlite3_stmt_readonly(stmt)) {
        sqlite3_finalize(stmt);
        Odmitnuto(sql);
    }
    return stmt;
}

TSQLiteDatabase::TSQLiteDatabase(const std::string &fileName)
{
    Open(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

TSQLiteDatabase::TSQLiteDatabase(const std::string &fileName, TJenCteni) : m_jenCteni(true)
{
    Open(fileName, SQLITE_OPEN_READONLY);
    sqlite3_set_authorizer(m_handle, PovolJenCteni, &m_odmitnuto);
}

void TSQLiteDatabase::Open(const std::string &fileName, int flags)
{
    PripravKnihovnu();
    const int rc = sqlite3_open_v2(fileName.c_str(), &m_handle, flags, nullptr);
    if (rc == SQLITE_OK)
        return;

    // Build the report first: the connection SQLite may have returned is closed either way.
    std::string message;
    int code = m_handle ? sqlite3_extended_errcode(m_handle) : SQLITE_OK;
    if (m_handle && code != SQLITE_OK && code != SQLITE_DONE) {
        const char *msg = sqlite3_errmsg(m_handle);
        message = c_failopen + ErrorLines(code, msg ? msg : c_nomessage, DoubledPercent(fileName));
    } else {
        const char *msg = sqlite3_errstr(rc);
        message = c_failopen + ErrorLines(rc, msg ? msg : c_nomessage, fileName);
        code = rc;
    }
    sqlite3_close(m_handle);
    m_handle = nullptr;
    throw ESQLiteException(message, code);
}

TSQLiteDatabase::~TSQLiteDatabase()
{
    if (m_handle) {
        int failed = 0;
        while (sqlite3_close(m_handle) != SQLITE_OK && failed < CloseAttempts) {
            ++failed;
            std::this_thread::sleep_for(std::chrono::milliseconds(CloseRetryMs));
        }
    }
}

void TSQLiteDatabase::NastavPreruseni(std::function<bool()> prerusit)
{
    m_preruseni = std::move(prerusit);
    // Every thousand virtual machine instructions: often enough to stop within milliseconds.
    constexpr int krokuMeziOtazkami = 1000;
    if (m_preruseni)
        sqlite3_progress_handler(
            m_handle, krokuMeziOtazkami,
            [](void *db) { return static_cast<TSQLiteDatabase *>(db)->m_preruseni() ? 1 : 0; },
            this);
    else
        sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
}

void TSQLiteDatabase::ParamsClear()
{
    m_params.clear();
}

void TSQLiteDatabase::AddParamInt(const std::string &name, std::int64_t value)
{
    TSQliteParam p;
    p.Name = name;
    p.ValueType = TSQliteParam::TTyp::Integer;
    p.ValueInteger = value;
    m_params.push_back(std::move(p));
}

void TSQLiteDatabase::AddParamFloat(const std::string &name, double value)
{
    TSQliteParam p;
    p.Name = name;
    p.ValueType = TSQliteParam::TTyp::Float;
    p.ValueFloat = value;
    m_params.push_back(std::move(p));
}

void TSQLiteDatabase::AddParamText(const std::string &name, const std::string &value)
{
    TSQliteParam p;
    p.Name = name;
    p.ValueType = TSQliteParam::TTyp::Text;
    p.ValueData = value;
    m_params.push_back(std::move(p));
}

void TSQLiteDatabase::RaiseError(const std::string &description, const std::string &sql) const
{
    const int code = sqlite3_extended_errcode(m_handle);
    if (code == SQLITE_OK || code == SQLITE_DONE)
        return;
    const char *msg = sqlite3_errmsg(m_handle);
    throw ESQLiteException(
        description + ErrorLines(code, msg ? msg : c_nomessage, DoubledPercent(sql)), code);
}

void TSQLiteDatabase::BindParams(sqlite3_stmt *stmt)
{
    TParamsClearGuard guard{*this};
    for (const TSQliteParam &p : m_params) {
        if (p.Name.empty())
            continue;
        const int i = sqlite3_bind_parameter_index(stmt, p.Name.c_str());
        if (i == 0)
            continue;
        switch (p.ValueType) {
        case TSQliteParam::TTyp::Integer:
            sqlite3_bind_int64(stmt, i, p.ValueInteger);
            break;
        case TSQliteParam::TTyp::Float:
            sqlite3_bind_double(stmt, i, p.ValueFloat);
            break;
        case TSQliteParam::TTyp::Text:
            // A non-null pointer keeps an empty text from becoming NULL.
            sqlite3_bind_text(stmt, i, p.ValueData.c_str(), int(p.ValueData.size()),
                              SQLITE_TRANSIENT);
            break;
        }
    }
}

void TSQLiteDatabase::ExecSQL(const std::string &sql)
{
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(Prepare(sql),
                                                                 sqlite3_finalize);
    if (!stmt) {
        ParamsClear();
        return;
    }
    BindParams(stmt.get());
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        sqlite3_reset(stmt.get());
        RaiseError(c_errorexec, sql);
    }
}

std::unique_ptr<TSQLiteTable> TSQLiteDatabase::GetTable(const std::string &sql)
{
    return std::make_unique<TSQLiteTable>(*this, sql);
}

std::int64_t TSQLiteDatabase::GetTableValue(const std::string &sql)
{
    const auto table = GetTable(sql);
    return table->Eof() ? 0 : table->FieldAsInteger(0);
}

std::string TSQLiteDatabase::DalsiPrikaz(const std::string &sql)
{
    std::size_t delka = 0;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(Prepare(sql, &delka),
                                                                       sqlite3_finalize);
    std::string_view zbytek = std::string_view(sql).substr(delka);
    zbytek.remove_prefix(ZaMezeramiAKomentari(zbytek));
    while (!zbytek.empty() && JeMezera(zbytek.back()))
        zbytek.remove_suffix(1);
    return std::string(zbytek);
}

std::vector<std::string> TSQLiteDatabase::Parametry(const std::string &sql)
{
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> stmt(Prepare(sql),
                                                                       sqlite3_finalize);
    std::vector<std::string> nazvy;
    const int pocet = stmt ? sqlite3_bind_parameter_count(stmt.get()) : 0;
    for (int i = 1; i <= pocet; ++i) {
        // "?" and "?7" have no name to bind by.
        const char *nazev = sqlite3_bind_parameter_name(stmt.get(), i);
        if (nazev && *nazev != '?')
            nazvy.emplace_back(nazev);
    }
    return nazvy;
}

std::int32_t TSQLiteDatabase::RowsChanged() const
{
    return sqlite3_changes(m_handle);
}

std::int64_t TSQLiteDatabase::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_handle);
}

// ---------------------------------------------------------------------------------------------
// TSQLiteTable

void TSQLiteTable::TFinalizer::operator()(sqlite3_stmt *stmt) const noexcept
{
    sqlite3_finalize(stmt);
}

TSQLiteTable::TSQLiteTable(TSQLiteDatabase &db, const std::string &sql)
    : m_db(db), m_sql(sql), m_stmt(db.Prepare(sql))
{
    if (!m_stmt) {
        m_eof = true;
        m_db.ParamsClear();
        return;
    }
    m_colCount = sqlite3_column_count(m_stmt.get());
    m_cols.reserve(std::size_t(m_colCount));
    for (int i = 0; i < m_colCount; ++i) {
        const char *name = sqlite3_column_name(m_stmt.get(), i);
        m_cols.push_back(platform::VelkaAscii(name ? name : ""));
    }
    m_db.BindParams(m_stmt.get());
    Next();
}

TSQLiteTable::~TSQLiteTable() = default;

void TSQLiteTable::Next()
{
    m_eof = true;
    if (!m_stmt)
        return;
    const int rc = sqlite3_step(m_stmt.get());
    if (rc == SQLITE_ROW) {
        m_eof = false;
        ++m_rowCount;
    } else if (rc != SQLITE_DONE) {
        sqlite3_reset(m_stmt.get());
        m_db.RaiseError(c_errordata, m_sql);
    }
}

TSQLiteTable::TTypPole TSQLiteTable::FieldType(int i) const
{
    switch (sqlite3_column_type(m_stmt.get(), i)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return TTypPole::Cislo;
    case SQLITE_NULL:
        return TTypPole::Null;
    default:
        return TTypPole::Text;
    }
}

std::string TSQLiteTable::FieldAsString(int i) const
{
    return std::string(FieldAsStringView(i));
}

std::string_view TSQLiteTable::FieldAsStringView(int i) const
{
    const auto *text = sqlite3_column_text(m_stmt.get(), i);
    if (!text)
        return {};
    return std::string_view(reinterpret_cast<const char *>(text),
                            std::size_t(sqlite3_column_bytes(m_stmt.get(), i)));
}

double TSQLiteTable::FieldAsDouble(int i) const
{
    return sqlite3_column_double(m_stmt.get(), i);
}

std::int64_t TSQLiteTable::FieldAsInteger(int i) const
{
    return sqlite3_column_int64(m_stmt.get(), i);
}

std::string TSQLiteTable::FieldName(int i) const
{
    return m_cols[std::size_t(i)];
}

int TSQLiteTable::FieldIndex(const std::string &name) const
{
    if (m_cols.empty())
        throw ESQLiteException("Field " + name + " Not found. Empty dataset");
    const std::string wanted = platform::VelkaAscii(name);
    const auto it = std::find(m_cols.begin(), m_cols.end(), wanted);
    if (it == m_cols.end())
        throw ESQLiteException("Field not found in dataset: " + name);
    return int(it - m_cols.begin());
}

std::string TSQLiteTable::FieldAsStringByName(const std::string &name) const
{
    return FieldAsString(FieldIndex(name));
}

} // namespace sqlitewrap
