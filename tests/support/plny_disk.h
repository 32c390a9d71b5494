#pragma once
// A full disk for as long as the guard lives: no file of this process can grow beyond the
// given size. The file-size limit makes such a write fail (EFBIG) exactly where a full disk
// would (ENOSPC), and an ordinary user may set it and raise it back.

#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

namespace testpodpora {

class TPlnyDisk {
public:
    explicit TPlnyDisk(rlim_t velikost)
    {
        if (::getrlimit(RLIMIT_FSIZE, &puvodni_) != 0)
            throw std::runtime_error("cannot read the file-size limit");
        // Without this the process would end with SIGXFSZ instead of seeing the failed write.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit omezeni = puvodni_;
        omezeni.rlim_cur = velikost;
        if (::setrlimit(RLIMIT_FSIZE, &omezeni) != 0) {
            std::signal(SIGXFSZ, signal_);
            throw std::runtime_error("cannot set the file-size limit");
        }
    }
    ~TPlnyDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &puvodni_);
        std::signal(SIGXFSZ, signal_);
    }
    TPlnyDisk(const TPlnyDisk &) = delete;
    TPlnyDisk &operator=(const TPlnyDisk &) = delete;

private:
    rlimit puvodni_{};
    void (*signal_)(int) = SIG_DFL;
};

} // namespace testpodpora
