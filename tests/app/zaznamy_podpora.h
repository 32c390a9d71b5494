#pragma once
// Support of the record tests: modal windows driven one after another, the period database
// read with SQL, and typing text that holds Czech letters.

#include "modalni.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace zaznamypodpora {

// Runs each action on the next modal window of the given object name or class that opens (a
// window is served once, also when a later window takes its address); other windows are let
// pass. Such a window beyond the actions is rejected and counted, and a safety timer rejects
// whatever is open after a minute without an action running, so no test can hang. An
// exception from an action fails the test.
class TModaly {
public:
    TModaly(const char *okno, std::vector<std::function<void(QWidget *)>> akce)
        : hledane_(okno), akce_(std::move(akce))
    {
        hledani_.setInterval(0);
        QObject::connect(&hledani_, &QTimer::timeout, [this] {
            QWidget *okno = QApplication::activeModalWidget();
            if (!okno || !testpodpora::JeOkno(*okno, hledane_)
                || okno->property("obslouzeno").toBool())
                return;
            okno->setProperty("obslouzeno", true);
            if (provedeno_ < akce_.size()) {
                // The action may take long on a busy machine: the safety timer waits for it.
                pojistka_.stop();
                const QPointer<QWidget> hlidane = okno;
                // An exception must not cross Qt's event loop: it fails the test here instead,
                // and the window it left open is closed.
                try {
                    akce_[provedeno_++](okno);
                } catch (const std::exception &e) {
                    ADD_FAILURE() << "modal window " << hledane_ << ": " << e.what();
                    if (auto *d = qobject_cast<QDialog *>(hlidane.data()); d && d->isVisible())
                        d->reject();
                }
                pojistka_.start();
            } else {
                ++navic_;
                if (auto *d = qobject_cast<QDialog *>(okno))
                    d->reject();
            }
        });
        hledani_.start();
        pojistka_.setInterval(testpodpora::c_pojistka);
        QObject::connect(&pojistka_, &QTimer::timeout, [this] {
            vyprselo_ = true;
            pojistka_.setInterval(100);
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        pojistka_.start();
    }

    // Every action ran, no window was left over and the safety timer did not step in.
    bool VseProvedeno() const { return provedeno_ == akce_.size() && navic_ == 0 && !vyprselo_; }
    std::size_t Provedeno() const { return provedeno_; }

private:
    const char *hledane_;
    std::vector<std::function<void(QWidget *)>> akce_;
    std::size_t provedeno_ = 0;
    int navic_ = 0;
    QTimer hledani_;
    QTimer pojistka_;
    bool vyprselo_ = false;
};

// The rows of a query, each row's columns joined with "|".
inline std::vector<std::string> Dotaz(const std::string &soubor, const std::string &sql)
{
    std::vector<std::string> radky;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(soubor.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << soubor;
        sqlite3_close(db);
        return radky;
    }
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db);
    } else {
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string radek;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const auto *t = sqlite3_column_text(s, i);
                radek += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char *>(t) : "");
            }
            radky.push_back(radek);
        }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return radky;
}

// Holds a write lock on the database until released: reading goes on, every write fails.
class TZamek {
public:
    // An immediate lock lets others read; an exclusive one (Vyhradni) blocks reading too.
    explicit TZamek(const std::string &soubor, bool vyhradni = false)
    {
        sqlite3_open(soubor.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, vyhradni ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
    }
    ~TZamek() { Uvolni(); }
    void Uvolni()
    {
        if (!db_)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3 *db_ = nullptr;
};

// Types the text into the widget; Czech letters go as single key events.
inline void Napis(QWidget *w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace zaznamypodpora
