// A strict reader of RFC 4180 text: fields are kept byte for byte (no trimming), a quote may
// only open a field or, doubled, stand inside a quoted one, and records end at CRLF or LF.
// Empty lines between records hold no record (an editor's spacing loses no entry).
#include <string_view>

#include "platform/codec/Codec.h"

namespace engine::codec {
namespace {
constexpr std::string_view kBom = "\xEF\xBB\xBF";

class CsvParser {
 public:
  explicit CsvParser(std::string_view text) : m_Text(text) {
    if (m_Text.substr(0, kBom.size()) == kBom) m_Text.remove_prefix(kBom.size());
  }

  // Reads the next record into `fields`; false at the end of the text or on an error.
  bool NextRecord(std::vector<std::string>& fields) {
    fields.clear();
    SkipEmptyLines();
    if (AtEnd()) return false;
    m_RecordLine = m_Line;
    for (;;) {
      std::string field;
      if (!ReadField(field)) return false;
      fields.push_back(std::move(field));
      if (AtEnd()) return true;
      const char c = m_Text[m_Pos];
      if (c == ',') {
        ++m_Pos;
        continue;
      }
      return ReadLineEnd();
    }
  }

  int recordLine() const { return m_RecordLine; }
  const std::string& error() const { return m_Error; }

 private:
  bool AtEnd() const { return m_Pos >= m_Text.size(); }

  void SkipEmptyLines() {
    for (;;) {
      if (m_Text.substr(m_Pos, 1) == "\n") {
        m_Pos += 1;
      } else if (m_Text.substr(m_Pos, 2) == "\r\n") {
        m_Pos += 2;
      } else {
        return;
      }
      ++m_Line;
    }
  }

  bool Fail(const std::string& what) {
    m_Error = "line " + std::to_string(m_Line) + ": " + what;
    return false;
  }

  bool ReadField(std::string& field) {
    if (!AtEnd() && m_Text[m_Pos] == '"') return ReadQuoted(field);
    while (!AtEnd()) {
      const char c = m_Text[m_Pos];
      if (c == ',' || c == '\n' || c == '\r') return true;
      if (c == '"') return Fail("a quote inside an unquoted field");
      field += c;
      ++m_Pos;
    }
    return true;
  }

  bool ReadQuoted(std::string& field) {
    ++m_Pos;
    while (!AtEnd()) {
      const char c = m_Text[m_Pos++];
      if (c == '\n') ++m_Line;
      if (c != '"') {
        field += c;
        continue;
      }
      if (!AtEnd() && m_Text[m_Pos] == '"') {
        field += '"';
        ++m_Pos;
        continue;
      }
      if (AtEnd() || m_Text[m_Pos] == ',' || m_Text[m_Pos] == '\n' || m_Text[m_Pos] == '\r') return true;
      return Fail("a character after the closing quote of a field");
    }
    return Fail("a quoted field is not closed");
  }

  // At "\n" or "\r\n"; a carriage return alone is no line end.
  bool ReadLineEnd() {
    if (m_Text[m_Pos] == '\r') {
      if (m_Pos + 1 >= m_Text.size() || m_Text[m_Pos + 1] != '\n') return Fail("a carriage return without a line feed");
      ++m_Pos;
    }
    ++m_Pos;
    ++m_Line;
    return true;
  }

  std::string_view m_Text;
  size_t m_Pos = 0;
  int m_Line = 1;
  int m_RecordLine = 1;
  std::string m_Error;
};
}  // namespace

const std::string* CsvTable::Field(size_t row, const std::string& name) const {
  if (row >= rows.size()) return nullptr;
  for (size_t column = 0; column < header.size(); ++column)
    if (header[column] == name) return column < rows[row].size() ? &rows[row][column] : nullptr;
  return nullptr;
}

std::optional<CsvTable> ReadCsv(const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<CsvTable> {
    if (error) *error = why;
    return std::nullopt;
  };
  CsvParser parser(text);
  CsvTable table;
  if (!parser.NextRecord(table.header))
    return fail(parser.error().empty() ? "no header row" : parser.error());
  std::vector<std::string> fields;
  while (parser.NextRecord(fields)) {
    if (fields.size() != table.header.size())
      return fail("line " + std::to_string(parser.recordLine()) + ": " + std::to_string(fields.size()) +
                  " fields where the header has " + std::to_string(table.header.size()));
    table.rows.push_back(std::move(fields));
  }
  if (!parser.error().empty()) return fail(parser.error());
  if (error) error->clear();
  return table;
}

}  // namespace engine::codec
