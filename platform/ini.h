#pragma once
// The settings file: an INI text file in UTF-8 with CR LF line ends. Section and key names
// match without regard to (ASCII) case. The file is read once when the object is made;
// every write goes to disk at once, unless writes are deferred, keeping whatever else the
// file holds (unknown sections and keys, comments) as it was.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The settings file could not be written.
class EIniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
public:
    // Reads the file when it exists; a missing or unreadable file reads as empty.
    explicit TIniFile(std::string fileName);

    const std::string &FileName() const { return fileName_; }

    // The value, or Default when the key is absent.
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &deflt) const;
    // The decimal whole number, or Default when the key is absent or its value is not a
    // 32-bit whole number.
    std::int32_t ReadInteger(const std::string &section, const std::string &key,
                             std::int32_t deflt) const;
    // True when the value begins with "1", false for any other non-empty value, Default when
    // the key is absent or empty.
    bool ReadBool(const std::string &section, const std::string &key, bool deflt) const;

    // Each write stores the value and rewrites the file at once (the file is created by the
    // first write). Line breaks in a value become spaces. Raises EIniError when the file
    // cannot be written; the file on disk then stays as it was.
    void WriteString(const std::string &section, const std::string &key, const std::string &value);
    void WriteInteger(const std::string &section, const std::string &key, std::int32_t value);
    void WriteBool(const std::string &section, const std::string &key, bool value);

    // After DeferWrites() the writes stay in memory until UpdateFile() rewrites the file once
    // with all of them: a dozen values written one by one would replace the file a dozen
    // times, and each replacement may wait for the disk. UpdateFile raises EIniError as a
    // write does; the file on disk then stays as it was and the object reads as before the
    // deferred writes. Deferred writes never updated are lost with the object.
    void DeferWrites();
    void UpdateFile();

private:
    struct Line {
        std::string text;  // the line as read or written, without its line end
        std::string key;   // empty for anything but a "key=value" line
        std::string value;
    };
    struct Section {
        std::string name;  // empty for the lines before the first section
        std::string header;
        std::vector<Line> lines;
    };

    const Line *find(const std::string &section, const std::string &key) const;
    void store(const std::string &section, const std::string &key, const std::string &value);
    void save() const;

    std::string fileName_;
    std::vector<Section> sections_;
    // While writes are deferred: the sections as the file on disk holds them.
    std::optional<std::vector<Section>> saved_;
};

} // namespace platform
