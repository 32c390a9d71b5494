#pragma once
// Writes a file as it is produced, through a temporary file beside it that takes the file's
// place only once everything was written and flushed to disk: a failure or a power cut leaves
// the old file as it was or the new one whole, and a long output is never held in memory as a
// whole. The temporary file gets a new unique name and is created exclusively, so that neither
// a file nor a link already there is ever written to; the file that is replaced keeps its
// permissions, a file that this user may not write is not replaced, and a link in the target's
// place is replaced itself, never the file it points to.

#include "chyba_souboru.h"

#include <cstddef>
#include <string>

namespace platform {

class TZapisSouboru {
public:
    // Creates the temporary file; raises EChybaSouboru when that is not possible or when the
    // file exists and this user may not write it.
    explicit TZapisSouboru(const std::string &soubor);
    // Without Dokonci the temporary file is removed and the target stays as it was.
    ~TZapisSouboru();
    TZapisSouboru(const TZapisSouboru &) = delete;
    TZapisSouboru &operator=(const TZapisSouboru &) = delete;

    // The text still to be written; callers append to it.
    std::string &Text() { return text_; }

    // Hands the text to the file once enough of it has gathered.
    void Prubezne()
    {
        if (text_.size() >= davka)
            Vyprazdni();
    }

    // Writes the rest, flushes it to disk and puts the file in the target's place, its folder
    // flushed after; raises EChybaSouboru.
    void Dokonci();

private:
    static constexpr std::size_t davka = std::size_t(1) << 16;

    void Vyprazdni();
    [[noreturn]] void Chyba(const char *co, int cislo) const;

    std::string soubor_;
    std::string docasny_;
    int popisovac_ = -1;
    std::string text_;
};

// Writes the whole text to the file through TZapisSouboru; raises EChybaSouboru.
void ZapisSoubor(const std::string &soubor, const std::string &text);

} // namespace platform
