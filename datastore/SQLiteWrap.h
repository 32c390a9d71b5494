#pragma once
// The only code that talks to SQLite: a database object on one file, a forward-only query
// result, named statement parameters, and the data store's one exception type.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sqlitewrap {

// Every failure of the data store. The message carries the whole report (see RaiseError);
// beside it the SQLite result code and extended result code, both -1 for a failure that
// does not come from SQLite (a column name that the result lacks).
class ESQLiteException : public std::runtime_error {
public:
    explicit ESQLiteException(const std::string &zprava, int rozsirenyKod = -1)
        : std::runtime_error(zprava), rozsirenyKod_(rozsirenyKod)
    {
    }

    // The primary result code (SQLITE_CONSTRAINT for every kind of constraint violation).
    int Kod() const { return rozsirenyKod_ < 0 ? rozsirenyKod_ : rozsirenyKod_ & 0xff; }
    int RozsirenyKod() const { return rozsirenyKod_; }

private:
    int rozsirenyKod_;
};

// The primary result code of every kind of constraint violation (SQLITE_CONSTRAINT).
inline constexpr int KodPorusenePodminky = 19;
// The result code of a statement that a connection for reading only refuses (SQLITE_AUTH).
inline constexpr int KodOdmitnuto = 23;

// The symbolic name of an SQLite result code ("SQLITE_BUSY"), or
// Unknown SQLite Error Code "N" for codes without one.
std::string SQLiteErrorName(std::int32_t code);

// Whether the SQLite library the program runs on is at least the version the program needs
// (minVersion as 3XXXYYY, e.g. 3007015 for 3.7.15). The library itself is initialised by the
// first connection, which reports a library that fails to as an error of its opening.
bool SQLiteKnihovnaPouzitelna(int minVersion);
// The running SQLite library's file name for messages ("libsqlite3.so.0").
std::string SQLiteKnihovnaNazev();

struct TSQliteParam {
    enum class TTyp { Integer, Float, Text };

    std::string Name;          // with its leading colon, as the statement writes it
    TTyp ValueType = TTyp::Integer;
    std::int64_t ValueInteger = 0;
    double ValueFloat = 0;
    std::string ValueData;     // UTF-8
};

class TSQLiteTable;

class TSQLiteDatabase {
public:
    // Opens (and, when missing, creates) the file; raises ESQLiteException when that fails.
    explicit TSQLiteDatabase(const std::string &fileName);
    // Opens an existing file for reading only (the report engine's datasets): a missing file
    // raises ESQLiteException and is not created. Only statements that read data are prepared;
    // any other (a write, also to a temporary table, ATTACH, VACUUM, PRAGMA, a transaction)
    // raises ESQLiteException with the code KodOdmitnuto, before it runs.
    struct TJenCteni {};
    TSQLiteDatabase(const std::string &fileName, TJenCteni);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase &) = delete;
    TSQLiteDatabase &operator=(const TSQLiteDatabase &) = delete;

    void ParamsClear();
    void AddParamInt(const std::string &name, std::int64_t value);
    void AddParamFloat(const std::string &name, double value);
    void AddParamText(const std::string &name, const std::string &value);
    const std::vector<TSQliteParam> &Params() const { return m_params; }

    // Runs the first statement of the text, one that returns no rows.
    void ExecSQL(const std::string &sql);
    // Runs a query; the result is positioned on its first row (or at EOF).
    std::unique_ptr<TSQLiteTable> GetTable(const std::string &sql);
    // The first column of the first row as an integer; 0 when there is no row.
    std::int64_t GetTableValue(const std::string &sql);
    // What follows the first statement of the text, which the calls above leave unrun: from
    // the first character that is neither a blank nor part of a comment to the last one that
    // is no blank; empty when nothing else follows. Prepares the first statement without
    // running it and raises for it as GetTable would; the parameters stay as they are.
    std::string DalsiPrikaz(const std::string &sql);
    // The named parameters (":Name", "@Name", "$Name") of the text's first statement as SQLite
    // reads them, each once, as written: never a colon in a comment, a string literal or a
    // quoted or bracketed name. Prepares the statement without running it and raises for it
    // as GetTable would; the parameters stay as they are.
    std::vector<std::string> Parametry(const std::string &sql);
    // Rows changed by the most recent INSERT, UPDATE or DELETE on this connection.
    std::int32_t RowsChanged() const;
    // The rowid of the most recent successful INSERT on this connection; 0 before any.
    std::int64_t LastInsertRowId() const;

    // Asks `prerusit` now and then while this connection's statements run; once it answers
    // true, the running statement ends with SQLITE_INTERRUPT. An empty function stops asking.
    void NastavPreruseni(std::function<bool()> prerusit);

    // Raises the exception that reports the connection's last error, unless there is none.
    void RaiseError(const std::string &description, const std::string &sql) const;
    // Binds the parameters to the statement, then empties the list.
    void BindParams(sqlite3_stmt *stmt);

    sqlite3 *Handle() const { return m_handle; }

    // How often and how long a refused close is retried; tests may shorten the pause.
    static constexpr int CloseAttempts = 50;
    static int CloseRetryMs;

private:
    friend class TSQLiteTable;

    void Open(const std::string &fileName, int flags);
    // delkaPrikazu, when given, receives how many bytes of sql the first statement takes.
    sqlite3_stmt *Prepare(const std::string &sql, std::size_t *delkaPrikazu = nullptr);

    sqlite3 *m_handle = nullptr;
    bool m_jenCteni = false;
    bool m_odmitnuto = false;   // set by the authorizer of a connection for reading only
    std::vector<TSQliteParam> m_params;
    std::function<bool()> m_preruseni;
};

class TSQLiteTable {
public:
    // Prepares the query, records the column names, binds the parameters of db, steps once.
    TSQLiteTable(TSQLiteDatabase &db, const std::string &sql);
    ~TSQLiteTable();
    TSQLiteTable(const TSQLiteTable &) = delete;
    TSQLiteTable &operator=(const TSQLiteTable &) = delete;

    void Next();
    bool Eof() const { return m_eof; }
    std::int32_t RowCount() const { return m_rowCount; }
    std::int32_t ColCount() const { return m_colCount; }
    const std::vector<std::string> &Cols() const { return m_cols; }

    // The storage class of a column of the current row.
    enum class TTypPole { Cislo, Text, Null };
    TTypPole FieldType(int i) const;

    std::string FieldAsString(int i) const;
    // The same text without a copy; valid until the row changes.
    std::string_view FieldAsStringView(int i) const;
    double FieldAsDouble(int i) const;
    std::int64_t FieldAsInteger(int i) const;
    std::string FieldName(int i) const;
    int FieldIndex(const std::string &name) const;
    std::string FieldAsStringByName(const std::string &name) const;

private:
    TSQLiteDatabase &m_db;
    std::string m_sql;
    struct TFinalizer {
        void operator()(sqlite3_stmt *stmt) const noexcept;
    };
    std::unique_ptr<sqlite3_stmt, TFinalizer> m_stmt;
    std::vector<std::string> m_cols;
    std::int32_t m_colCount = 0;
    std::int32_t m_rowCount = 0;
    bool m_eof = false;
};

} // namespace sqlitewrap
