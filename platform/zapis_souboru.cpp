#include "zapis_souboru.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Six letters or digits, as mkstemp makes them.
std::string NahodnaPripona()
{
    static const char znaky[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device nahoda;
    std::uniform_int_distribution<std::size_t> vyber(0, sizeof znaky - 2);
    std::string pripona = ".";
    for (int i = 0; i < 6; ++i)
        pripona += znaky[vyber(nahoda)];
    return pripona;
}

// Flushes the folder of the file, so that a rename in it is on the disk. The file is in its
// place whether this succeeds or not, so a folder that cannot be flushed (some file systems
// refuse it) is not reported.
void UlozSlozku(const std::string &soubor)
{
    std::string slozka = std::filesystem::path(soubor).parent_path().string();
    if (slozka.empty())
        slozka = ".";
    const int popisovac = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (popisovac < 0)
        return;
    ::fsync(popisovac);
    ::close(popisovac);
}

} // namespace

TZapisSouboru::TZapisSouboru(const std::string &soubor) : soubor_(soubor)
{
    // The rename would replace a file that this user may not write, so such a file is
    // refused before anything is written.
    struct stat cil {};
    const bool existuje = ::lstat(soubor_.c_str(), &cil) == 0 && S_ISREG(cil.st_mode);
    if (existuje && ::faccessat(AT_FDCWD, soubor_.c_str(), W_OK, AT_EACCESS) != 0)
        Chyba("write", errno);

    // O_EXCL with O_CREAT never opens what is already there, a link included; a new file
    // gets the permissions that the user's file-creation mask leaves of read and write.
    for (int pokus = 0; pokus < 100 && popisovac_ < 0; ++pokus) {
        docasny_ = soubor_ + NahodnaPripona();
        popisovac_ = ::open(docasny_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (popisovac_ < 0 && errno != EEXIST)
            Chyba("create", errno);
    }
    if (popisovac_ < 0)
        Chyba("create", EEXIST);

    if (existuje && ::fchmod(popisovac_, cil.st_mode & 07777) != 0) {
        const int cislo = errno;
        ::close(popisovac_);
        ::unlink(docasny_.c_str());
        Chyba("create", cislo);
    }
}

TZapisSouboru::~TZapisSouboru()
{
    if (popisovac_ >= 0) {
        ::close(popisovac_);
        ::unlink(docasny_.c_str());
    }
}

void TZapisSouboru::Vyprazdni()
{
    const char *p = text_.data();
    std::size_t zbyva = text_.size();
    while (zbyva > 0) {
        const ssize_t zapsano = ::write(popisovac_, p, zbyva);
        if (zapsano < 0) {
            if (errno == EINTR)
                continue;
            Chyba("write", errno);
        }
        p += zapsano;
        zbyva -= std::size_t(zapsano);
    }
    text_.clear();
}

void TZapisSouboru::Dokonci()
{
    Vyprazdni();
    // The new file is on the disk before it takes the old one's place, and the rename once
    // its folder is: a power cut leaves the old file or the new one, never a part of one.
    int cislo = 0;
    if (::fsync(popisovac_) != 0)
        cislo = errno;
    if (::close(popisovac_) != 0 && cislo == 0)
        cislo = errno;
    popisovac_ = -1;
    if (cislo == 0 && std::rename(docasny_.c_str(), soubor_.c_str()) != 0)
        cislo = errno;
    if (cislo != 0) {
        ::unlink(docasny_.c_str());
        Chyba("write", cislo);
    }
    UlozSlozku(soubor_);
}

void TZapisSouboru::Chyba(const char *co, int cislo) const
{
    throw EChybaSouboru("Cannot " + std::string(co) + " file \"" + soubor_ + "\": "
                        + std::strerror(cislo));
}

void ZapisSoubor(const std::string &soubor, const std::string &text)
{
    TZapisSouboru zapis(soubor);
    zapis.Text() = text;
    zapis.Dokonci();
}

} // namespace platform
