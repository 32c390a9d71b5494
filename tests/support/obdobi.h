#pragma once
// Period databases for the tests and the benchmarks: both tables with the opening-balance row,
// and records made by a generator, inserted by the program's own insert statement.

#include "datastore/databaze.h"

#include <functional>
#include <string>

namespace testpodpora {

// Makes record i (from 1) of a generated period.
using TGeneratorZaznamu = std::function<databaze::TZazn(int i)>;

// The usual records of a period of the year: record i is dated 2 January, numbered
// "PD" followed by 10000 + i, described "Záznam i", paid by "Obec", and is a receipt of i,
// every third one an expenditure of i instead.
TGeneratorZaznamu ZaznamyRoku(int rok);

// Records with every field filled, for the benchmarks: record i is dated 15 June, numbered
// "D" followed by i, described "Nákup materiálu & služeb č. i" (a character the files escape),
// paid by "Obec Lhota" with the note "K7" and the entry "501=100"; odd ones are receipts of
// 1234.5, even ones expenditures of 99.9.
TGeneratorZaznamu PlneZaznamyRoku(int rok);

// Creates the period database anew (an older file of that name is removed): the tables, the
// opening-balance row holding pocatecniStav, and `pocet` records of the generator, inserted
// through one connection in one transaction. Raises std::runtime_error or ESQLiteException
// when anything of that fails.
void VytvorObdobi(const std::string &soubor, int pocet = 0, double pocatecniStav = 0,
                  const TGeneratorZaznamu &zaznam = ZaznamyRoku(2025));

} // namespace testpodpora
