/*
 * Keeps the settings file in memory as sections of lines, each line holding its text as read, so
 * that saving writes back every unchanged line as it was. The constructor parses the file once;
 * find serves the readers, store edits the lines, and save writes all sections at once through
 * TZapisSouboru. WriteString saves immediately and restores the previous sections when saving
 * fails. DeferWrites keeps in saved_ a copy of the sections as the disk holds them until
 * UpdateFile saves once, or restores that copy when the save fails.
 */
#include "ini.h"

#include "pismena.h"
#include "zapis_souboru.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

std::string trim(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// A line break inside a value would start a new line of the file.
std::string oneLine(std::string s)
{
    std::replace(s.begin(), s.end(), '\r', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    // This first section takes the lines before any header; its empty header keeps find and store
    // from matching it and save from writing a header line for it.
    sections_.push_back({});
    std::ifstream in(std::filesystem::path(fileName_), std::ios::binary);
    if (!in)
        return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    // A UTF-8 byte order mark is dropped so that the first line can still read as a header or a
    // key.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        content.erase(0, 3);

    std::istringstream lines(content);
    std::string text;
    while (std::getline(lines, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const std::string t = trim(text);
        const auto close = t.find(']');
        // The name is the text between "[" and the first "]", trimmed, and anything after "]" is
        // ignored: "[ Okno ] ;x" gives the name "Okno", while header keeps the whole line for
        // saving.
        if (!t.empty() && t.front() == '[' && close != std::string::npos) {
            sections_.push_back({trim(t.substr(1, close - 1)), text, {}});
            continue;
        }
        Line line{text, {}, {}};
        const auto eq = text.find('=');
        // Lines starting with ";" or "#" stay comments with an empty key; a line without "=" is
        // kept as text only.
        if (eq != std::string::npos && t.front() != ';' && t.front() != '#') {  // t holds the '='
            line.key = trim(text.substr(0, eq));
            line.value = trim(text.substr(eq + 1));
        }
        sections_.back().lines.push_back(std::move(line));
    }
}

const TIniFile::Line *TIniFile::find(const std::string &section, const std::string &key) const
{
    for (const auto &s : sections_) {
        // With duplicate sections or keys, the first match in file order is the one read.
        if (s.header.empty() || !StejneBezVelikosti(s.name, section))
            continue;
        for (const auto &l : s.lines)
            if (!l.key.empty() && StejneBezVelikosti(l.key, key))
                return &l;
    }
    return nullptr;
}

std::string TIniFile::ReadString(const std::string &section, const std::string &key,
                                 const std::string &deflt) const
{
    const Line *l = find(section, key);
    return l ? l->value : deflt;
}

std::int32_t TIniFile::ReadInteger(const std::string &section, const std::string &key,
                                   std::int32_t deflt) const
{
    const Line *l = find(section, key);
    if (!l)
        return deflt;
    std::string s = l->value;
    // A "+" is dropped only before a digit, because from_chars takes no leading plus: "+7" reads
    // 7, while "+-7" and "+" give the default.
    if (s.size() > 1 && s[0] == '+' && s[1] >= '0' && s[1] <= '9')
        s.erase(0, 1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return deflt;
    return value;
}

bool TIniFile::ReadBool(const std::string &section, const std::string &key, bool deflt) const
{
    const Line *l = find(section, key);
    if (!l || l->value.empty())
        return deflt;
    return l->value.front() == '1';
}

void TIniFile::WriteString(const std::string &section, const std::string &key,
                           const std::string &value)
{
    // While writes are deferred, only memory changes; UpdateFile writes them to disk later.
    if (saved_) {
        store(section, key, value);
        return;
    }
    // The copy lets a failed save undo the change, so the object keeps reading as the file on
    // disk.
    std::vector<Section> before = sections_;
    store(section, key, value);
    try {
        save();
    } catch (...) {
        sections_ = std::move(before);
        throw;
    }
}

void TIniFile::store(const std::string &section, const std::string &key, const std::string &value)
{
    const std::string k = oneLine(key);
    const std::string v = oneLine(value);
    auto s = std::find_if(sections_.begin(), sections_.end(), [&](const Section &x) {
        return !x.header.empty() && StejneBezVelikosti(x.name, section);
    });
    if (s == sections_.end()) {
        sections_.push_back({section, "[" + oneLine(section) + "]", {}});
        s = sections_.end() - 1;
    }
    auto l = std::find_if(s->lines.begin(), s->lines.end(), [&](const Line &x) {
        return !x.key.empty() && StejneBezVelikosti(x.key, k);
    });
    // An existing key keeps its spelling from the file and only its value changes, so "Sirka = 5"
    // becomes "Sirka=7".
    if (l != s->lines.end()) {
        *l = {l->key + "=" + v, l->key, v};
    } else {
        // New keys go after the section's last non-blank line.
        auto at = s->lines.end();
        // Stepping back over trailing blank lines keeps the blank lines that separate this section
        // from the next one below the new key.
        while (at != s->lines.begin() && trim((at - 1)->text).empty())
            --at;
        s->lines.insert(at, {k + "=" + v, k, v});
    }
}

void TIniFile::WriteInteger(const std::string &section, const std::string &key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string &section, const std::string &key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::DeferWrites()
{
    // A second call keeps the first snapshot, which is still what the disk holds.
    if (!saved_)
        saved_ = sections_;
}

void TIniFile::UpdateFile()
{
    if (!saved_)
        return;
    try {
        save();
    } catch (...) {
        // Restoring the snapshot drops all the deferred writes, so the object again matches the
        // file.
        sections_ = std::move(*saved_);
        saved_.reset();
        throw;
    }
    saved_.reset();
}

// Writes a new file beside the old one and puts it in its place, so that a failed write
// leaves the old file whole.
void TIniFile::save() const
{
    try {
        TZapisSouboru zapis(fileName_);
        std::string &content = zapis.Text();
        // Every line is written with CR LF, whatever line ends the file was read with.
        for (const auto &s : sections_) {
            if (!s.header.empty())
                content += s.header + "\r\n";
            for (const auto &l : s.lines)
                content += l.text + "\r\n";
        }
        zapis.Dokonci();
    } catch (const EChybaSouboru &) {
        // The file error becomes EIniError naming the settings file.
        throw EIniError("Soubor nastavení \"" + fileName_ + "\" nelze zapsat.");
    }
}

} // namespace platform
