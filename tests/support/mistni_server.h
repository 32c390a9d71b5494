#pragma once
// A small HTTP server of a test's own on 127.0.0.1: each request is answered with the raw
// response that the test's handler builds from the request's target, one connection at a time.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testpodpora {

// A listening socket on 127.0.0.1 with a free port, closed by its destructor (also when
// binding or listening fails).
class TSoket {
public:
    TSoket()
    {
        if (m_fd.Fd < 0)
            throw std::runtime_error("cannot create a socket");
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        if (bind(m_fd.Fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
            listen(m_fd.Fd, 16) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t delka = sizeof a;
        getsockname(m_fd.Fd, reinterpret_cast<sockaddr *>(&a), &delka);
        m_port = ntohs(a.sin_port);
    }
    TSoket(const TSoket &) = delete;
    TSoket &operator=(const TSoket &) = delete;

    // Wakes a thread blocked in accept() without touching the descriptor, which that thread
    // still reads; the descriptor is closed only by the destructor, once the thread is gone.
    void Probud() { shutdown(m_fd.Fd, SHUT_RDWR); }
    int Fd() const { return m_fd.Fd; }
    int Port() const { return m_port; }
    std::string Adresa() const { return "http://127.0.0.1:" + std::to_string(m_port); }

private:
    // A member, so that it is closed when the constructor throws.
    struct TDeskriptor {
        int Fd = socket(AF_INET, SOCK_STREAM, 0);
        ~TDeskriptor()
        {
            if (Fd >= 0)
                close(Fd);
        }
    } m_fd;
    int m_port = 0;
};

// Answers every request with the raw response that the handler builds from the request's
// target ("/produkty.php?..."), and records the request heads it received.
class TServer {
public:
    using TObsluha = std::function<std::string(const std::string &cil)>;

    explicit TServer(TObsluha obsluha) : m_obsluha(std::move(obsluha))
    {
        m_vlakno = std::thread([this] { Bez(); });
    }
    ~TServer()
    {
        m_konec = true;
        m_soket.Probud();
        m_vlakno.join();
    }

    std::string Adresa() const { return m_soket.Adresa(); }
    std::vector<std::string> Pozadavky()
    {
        std::lock_guard lock(m_mutex);
        return m_pozadavky;
    }

private:
    void Bez()
    {
        while (!m_konec) {
            const int klient = accept(m_soket.Fd(), nullptr, nullptr);
            if (klient < 0)
                return;
            std::string pozadavek;
            char buf[4096];
            while (pozadavek.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = recv(klient, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                pozadavek.append(buf, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(m_mutex);
                m_pozadavky.push_back(pozadavek);
            }
            const auto mezera = pozadavek.find(' ');
            const std::string cil =
                pozadavek.substr(mezera + 1, pozadavek.find(' ', mezera + 1) - mezera - 1);
            const std::string odpoved = m_obsluha(cil);
            send(klient, odpoved.data(), odpoved.size(), MSG_NOSIGNAL);
            close(klient);
        }
    }

    TSoket m_soket;
    TObsluha m_obsluha;
    std::atomic<bool> m_konec{false};
    std::mutex m_mutex;
    std::vector<std::string> m_pozadavky;
    std::thread m_vlakno;
};

inline std::string Odpoved(int status, const std::string &telo, const std::string &navic = {})
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " +
           std::to_string(telo.size()) + "\r\nConnection: close\r\n" + navic + "\r\n" + telo;
}

} // namespace testpodpora
