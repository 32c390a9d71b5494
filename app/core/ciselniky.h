#pragma once
// The four code lists: plain-text files "Cis/Cis<name>.txt" of the program folder, one item a
// line, which the record dialog and the breakdown dialog offer through the item picker.

#include <array>
#include <cstdint>
#include <string>

namespace ciselniky {

// The list names in the order of the record dialog's edits and the editor's combo box:
// descriptions, payers and payees, notes or codes, accounts.
inline constexpr std::array<const char *, 4> NazvySeznamu = {"Popis", "PlatcePrijemce", "PznKod",
                                                           "Ucto"};
inline constexpr int SeznamUctu = 3;

// "Cis" + name + ".txt".
std::string NazevSouboru(const std::string &nazev);
// The list's file in the program folder (which ends with a separator).
std::string SouborCiselniku(const std::string &adresarProgramu, const std::string &nazev);

// Makes sure the code-list folder and its four lists exist in the program folder, first taking
// over the payer and payee list of an older version ("Ciselnik.txt" beside the program). False
// when the folder is missing and cannot be made; a list that cannot be made is passed over.
bool PripravCiselniky(const std::string &adresarProgramu);

// The size of the file in bytes; -1 when it cannot be opened.
std::int64_t VelikostSouboru(const std::string &soubor);
// A list of at most 2 bytes (nothing, a lone line break, or one or two letters) is empty.
bool JePrazdny(std::int64_t velikost);

// The picker filters only when the filter has something besides blanks and control
// characters at its ends.
bool FiltrZapnuty(const std::string &filtr);
// The filter, as typed, occurs in the item; only the letters A to Z ignore case.
bool PolozkaOdpovida(const std::string &polozka, const std::string &filtr);

} // namespace ciselniky
