/*
 * Turns comma-separated text into rows of string cells, reads them back as text or numbers by
 * column name, and writes them out again. A bad or absent cell reads as empty text or 0 and raises
 * no error. Once CheckReads has named the table, the same readers also file notes about such cells
 * in mutable members, so even a const read can change what Problems returns. The order is
 * CheckReads, a load, CheckLayout, then the readers: rows that the earlier steps mark as
 * misaligned keep the later ones from noting their cells.
 */
#include "_Game/Scripts/Gameplay/CSVSheet.h"

#include "Platform/Scene/Resources.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

std::vector<std::string> SplitLines(std::string_view text) {
    // Spreadsheets like to begin their files with a byte order mark, which would hide the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // The pair "\r\n" must go first. Were the lone "\r" replaced before it, "a\r\nb" would become
    // "a\n\nb" and gain a blank line, which would shift every later line number in the notes.
    return platform::Split(platform::ReplaceAll(platform::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n');
}

/// Thousands grouped by commas, as in "1,000,000.5", which the reader takes as it is meant.
bool IsGroupedNumber(std::string_view text) {
    text = platform::Trim(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::vector<std::string> groups = platform::Split(whole, ',');
    // The first group takes one to three digits and each later one exactly three, so "12,345.6"
    // passes through "12" and "345", while "1,5" fails on its second group.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::size_t size = groups[i].size();
        if ((i == 0 ? size < 1 || size > 3 : size != 3) ||
            !std::ranges::all_of(groups[i], [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    // The groups cover only what stands before the point, so the parse is what turns down a bad
    // tail such as "1,000.x".
    return platform::ParseFloat(platform::ReplaceAll(text, ",", "")).has_value();
}

/// Where the first byte lies that is not part of UTF-8 text, if any.
std::optional<std::size_t> FirstStrayByte(std::string_view text) {
    for (std::string_view rest = text; !rest.empty();) {
        // TakeCodePoint shortens `rest` from the front, so the difference in size is the number of
        // bytes it took, and `text.size() - before` is where they began. In "ab\xFF" the third
        // turn starts with one byte left, which gives 3 - 1 = 2.
        const std::size_t before = rest.size();
        // A malformed sequence reads as U+FFFD after one byte; the character itself takes three.
        if (platform::TakeCodePoint(rest) == U'\uFFFD' && before - rest.size() == 1) return text.size() - before;
    }
    return std::nullopt;
}

/// A cell as a note shows it: quoted, and cut short when it is long.
std::string Shown(std::string_view cell) {
    constexpr std::size_t longest = 24;
    if (cell.size() <= longest) return fmt::format("\"{}\"", cell);
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that the cut never splits a
    // character. If a two-byte character fills bytes 23 and 24, the cut moves from 24 to 23.
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) --end;
    return fmt::format("\"{}...\"", cell.substr(0, end));
}

// The outer pair of quotes must come off before the doubled ones are halved: "say ""hi""" with its
// outer quotes loses those first, and then reads say "hi". The length test keeps a cell that is
// one lone quote from counting as both ends of a pair.
std::string Unquote(std::string_view cell) {
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return platform::ReplaceAll(cell, "\"\"", "\"");
}

} // namespace

void CSVSheet::LoadResource(std::string_view filename) {
    const auto text = platform::Resources::ReadText(filename);
    if (!text) throw platform::IoError("There is no table \"" + std::string(filename) + '"');
    // Unlike Load, this keeps the empty piece after a final line break. It becomes a blank row,
    // which NumberRow counts and DataRows passes over.
    LoadContent(SplitLines(*text));
}

void CSVSheet::Load(const std::filesystem::path& filename) {
    const std::ifstream file(filename, std::ios::binary);
    if (!file) throw platform::IoError("Cannot read " + filename.string());
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> lines = SplitLines(text.view());
    // A file that ends in a line break leaves an empty last piece, which would otherwise become a
    // row.
    if (lines.back().empty()) lines.pop_back();
    LoadContent(lines);
}

void CSVSheet::LoadContent(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::vector<std::string>& row = m_data.emplace_back();
        std::string cell;
        bool quoted = false;
        for (const char c : line) {
            // The quote flips the state and still goes into the cell, because Unquote needs to see
            // it. A doubled quote flips twice and so changes nothing: in "a""b,c" the comma is
            // still inside the quotes.
            if (c == m_textDelimiter) quoted = !quoted;
            if (c == m_fieldDelimiter && !quoted) {
                row.push_back(Unquote(std::exchange(cell, {})));
            } else {
                cell += c;
            }
        }
        // The last field has no comma after it to close it. An empty line therefore still yields a
        // row, with one empty cell.
        row.push_back(Unquote(cell));
        if (quoted && IsChecking()) {
            // This row and the rest of the cell on the next line cannot line up with the header, for this one reason.
            const int cut = NumberRow() - 1;
            m_misaligned.insert({cut, cut + 1});
            // Record, not Note: the row has just been marked as misaligned, and Note would drop
            // the message.
            Record(cut, {},
                   "expected a closing quote before the end of the line, found none: a cell cannot "
                   "span lines, so the rest of it is read as a row of its own");
        }
    }
}

void CSVSheet::Save(const std::filesystem::path& filename) const {
    std::ofstream file(filename);
    // Rows are taken by copy, since the quoting changes the cells and the table must stay as it
    // is. The cell 5" pipe is written as "5"" pipe", which Unquote turns back; an empty cell stays
    // bare.
    for (std::vector<std::string> row : m_data) {
        for (std::string& cell : row) {
            if (!cell.empty()) cell = m_textDelimiter + platform::ReplaceAll(cell, "\"", "\"\"") + m_textDelimiter;
        }
        if (!row.empty()) file << platform::Join(row, {&m_fieldDelimiter, 1}) << '\n';
    }
    // Flushing pushes out what is still buffered, so a failed write shows here and not unnoticed
    // in the destructor. A file that could not be opened ends here as well, as its stream has been
    // in a failed state since the start.
    if (!file.flush()) throw platform::IoError("Cannot write " + filename.string());
}

void CSVSheet::AddRow(std::initializer_list<platform::FormatArgument> list) {
    std::vector<std::string>& row = m_data.emplace_back();
    for (const platform::FormatArgument& value : list) row.push_back(platform::FormatValue(value, {}));
}

std::vector<int> CSVSheet::DataRows() const {
    std::vector<int> rows;
    // Starts below the header and gives the row numbers in rising order, as the table has them, so
    // they can go straight to the readers and into notes.
    for (int row = 1; row < NumberRow(); ++row) {
        if (!IsBlank(row)) rows.push_back(row);
    }
    return rows;
}

std::string CSVSheet::GetValue(int row, int col) const {
    // A row may be shorter than the header, so the column is checked against this row's own
    // length.
    if (row < 0 || row >= NumberRow() || col < 0 || col >= std::ssize(m_data[row])) return {};
    return m_data[row][col];
}

std::string CSVSheet::GetValue(int row, std::string_view colName) const {
    if (m_data.empty()) return {};
    const std::vector<std::string>& header = m_data.front();
    const auto column = std::ranges::find(header, colName);
    // The insertion succeeds only the first time, so a missing column is noted once and not for
    // every row. The other readers look into this set to stay silent about the column, which is
    // why they fetch the cell before they ask.
    if (column == header.end() && IsChecking() && m_missingColumns.emplace(colName).second) {
        // Looks for a likely misspelling to quote in the note: a header cell " cow level" matches
        // a wanted "CowLevel". It is only a hint, and the column still reads as empty.
        const auto near = std::ranges::find_if(header, [&](const std::string& name) {
            return platform::EqualsIgnoringCase(platform::ReplaceAll(platform::Trim(name), " ", ""), colName);
        });
        Note(0, {},
             near == header.end()
                 ? fmt::format("expected a column \"{}\", found none, so every row reads it as empty or 0", colName)
                 : fmt::format("expected a column \"{}\", found \"{}\", so every row reads it as empty or 0", colName,
                               *near));
    }
    return column == header.end() ? std::string() : GetValue(row, static_cast<int>(column - header.begin()));
}

int CSVSheet::GetInt(int row, std::string_view colName, std::string_view wanted) const {
    const std::string cell = GetValue(row, colName);
    const auto value = platform::ParseInt(cell);
    if (!value && IsChecking() && !IsBlank(row) && !m_missingColumns.contains(colName)) {
        const auto number = platform::ParseDouble(cell);
        if (cell.empty()) {
            // Tells apart the ways to end up with 0. "3000000000" is a whole number above
            // 2147483647 and gets the note about the range, while "abc" gets the general one.
            Note(row, colName, fmt::format("expected {}, found an empty cell, which the game reads as 0", wanted));
        } else if (number && *number == std::trunc(*number) &&
                   (*number > std::numeric_limits<int>::max() || *number < std::numeric_limits<int>::min())) {
            Note(row, colName,
                 fmt::format("expected a whole number from {} to {}, found \"{}\", which is too large for the column, "
                             "so the game reads it as 0",
                             platform::FormatValue(std::numeric_limits<int>::min(), "N0"),
                             platform::FormatValue(std::numeric_limits<int>::max(), "N0"), cell));
        } else {
            Note(row, colName, fmt::format("expected {}, found \"{}\", which the game reads as 0", wanted, cell));
        }
    }
    return value.value_or(0);
}

float CSVSheet::GetFloat(int row, std::string_view colName) const {
    const std::string cell = GetValue(row, colName);
    // Commas are dropped before parsing, so "1,000" gives 1000 as meant, but "1,5" gives 15. The
    // second kind is what the checks below catch: the cell does not parse as it stands, and its
    // commas do not group thousands.
    const auto value = platform::ParseFloat(platform::ReplaceAll(cell, ",", ""));
    if (IsChecking() && !IsBlank(row) && !m_missingColumns.contains(colName) && !platform::ParseFloat(cell) &&
        !IsGroupedNumber(cell)) {
        if (cell.empty()) {
            Note(row, colName, "expected a number, found an empty cell, which the game reads as 0");
        } else if (value) {
            Note(row, colName,
                 fmt::format("expected a number with \".\" before its decimals, found \"{}\", which the game reads "
                             "as {}",
                             cell, platform::FormatValue(*value, {})));
        } else {
            Note(row, colName, fmt::format("expected a number, found \"{}\", which the game reads as 0", cell));
        }
    }
    return value.value_or(0);
}

std::vector<std::string> CSVSheet::Problems() const {
    std::vector<std::string> problems;
    // The map is ordered by row and keeps the order of insertion within a row, so no sorting is
    // needed.
    for (const auto& [row, problem] : m_problems) problems.push_back(problem);
    return problems;
}

void CSVSheet::CheckReads(std::string file) {
    // A name that is not empty is also what turns checking on. Cut-off quotes are found only while
    // loading, so a name set later misses them.
    m_file = std::move(file);
}

bool CSVSheet::CheckLayout() const {
    if (!IsChecking()) return true;
    const auto blank = [](const std::vector<std::string>& cells) {
        return std::ranges::all_of(cells, [](const std::string& cell) { return platform::Trim(cell).empty(); });
    };
    // A spreadsheet that saves "Unicode text" puts a NUL byte beside each letter, and a byte order mark first.
    const bool wide =
        !m_data.empty() && !m_data.front().empty() &&
        (m_data.front().front().starts_with("\xFF\xFE") || m_data.front().front().starts_with("\xFE\xFF"));
    // The NUL search covers UTF-16 without a byte order mark. The view needs its explicit length,
    // because a plain "\0" would count as empty text.
    if (wide || std::ranges::any_of(m_data, [](const std::vector<std::string>& cells) {
            return std::ranges::any_of(
                cells, [](const std::string& cell) { return platform::Contains(cell, std::string_view("\0", 1)); });
        })) {
        Complain("expected text in UTF-8, found UTF-16: save the file as UTF-8 (in a spreadsheet, as \"CSV UTF-8\")");
        return false;
    }
    // This also holds for a table without rows, so from here on there is a first row to take as
    // the header.
    if (std::ranges::all_of(m_data, blank)) {
        Complain("the file is empty: expected a first line that names the columns, then a line for each row");
        return false;
    }
    // A copy, so that trimming it leaves the stored row untouched.
    std::vector<std::string> header = m_data.front();
    // A spreadsheet may leave empty cells at the end of each line, the header's too.
    while (!header.empty() && platform::Trim(header.back()).empty()) header.pop_back();
    if (header.empty()) {
        Record(0, {}, "expected the names of the columns on the first line, found a blank line");
        return false;
    }
    // With the wrong separator the whole header lands in one cell, as "Type;Cost" does. A header
    // of two or more cells is taken to be separated by commas.
    if (header.size() == 1) {
        for (const auto& [separator, name] : {std::pair{';', "semicolons"}, std::pair{'\t', "tabs"}}) {
            if (!platform::Contains(header[0], {&separator, 1})) continue;
            Record(0, {},
                   fmt::format("expected the columns separated by commas, found them separated by {}: save the "
                               "table as comma-separated values, with commas between the fields",
                               name));
            return false;
        }
    }
    for (std::size_t column = 0; column < header.size(); ++column) {
        const std::string& name = header[column];
        const auto times = std::ranges::count(header, name);
        // Only the leftmost of several equal names reports them: for A,B,A the note comes from
        // column 0 and says 2 times, and column 2 stays silent.
        const bool first = std::ranges::find(header, name) == header.begin() + static_cast<std::ptrdiff_t>(column);
        if (times > 1 && first && !platform::Trim(name).empty()) {
            Record(0, {},
                   fmt::format("expected each column once, found the column \"{}\" {} times in the header: the game "
                               "reads only the first",
                               name, times));
        }
    }
    for (int row = 0; row < NumberRow(); ++row) {
        for (std::size_t column = 0; column < m_data[row].size(); ++column) {
            const std::string& cell = m_data[row][column];
            const auto stray = FirstStrayByte(cell);
            if (!stray) continue;
            // The header line is named by its line alone, and so is a cell beyond the header's
            // width, which has no column name to give.
            Record(row, column < header.size() && row > 0 ? header[column] : std::string(),
                   fmt::format("expected text in UTF-8, found the byte 0x{:02X} after {}: save the file as UTF-8",
                               static_cast<unsigned char>(cell[*stray]), Shown(cell.substr(0, *stray))));
            break;
        }
    }
    const std::string columns = platform::Join(header, ", ");
    for (const int row : DataRows()) {
        if (m_misaligned.contains(row)) continue;
        const std::vector<std::string>& cells = m_data[row];
        // Blank cells past the header's width do not count, so under three columns a,b,c,, has 3
        // fields and not 5. Cells within that width count even when empty.
        std::size_t fields = cells.size();
        while (fields > header.size() && platform::Trim(cells[fields - 1]).empty()) --fields;
        if (fields == header.size()) continue;
        // Marked first, so that the readers add nothing about this row; the message itself must
        // then go through Record.
        m_misaligned.insert(row);
        std::vector<std::string> read;
        // Pairs each field with the column it would be read for. Under the columns Type and Cost,
        // the line Cow,1,000 reads: Type "Cow", Cost "1", no column for "000".
        for (std::size_t i = 0; i < std::max(fields, header.size()); ++i) {
            if (i >= fields) {
                read.push_back(fmt::format("nothing for {}", header[i]));
            } else if (i >= header.size()) {
                read.push_back(fmt::format("no column for {}", Shown(cells[i])));
            } else {
                read.push_back(fmt::format("{} {}", header[i], Shown(cells[i])));
            }
        }
        const std::string_view cause =
            fields > header.size()
                ? "a comma inside a text cuts it in two unless the text stands in double quotes, \"like, this\""
                : "a field is missing, so each one after it is read for the column before its own";
        Record(row, {},
               fmt::format("expected {} fields, one for each column of the header ({}), found {}: {}. The line "
                           "reads {}",
                           header.size(), columns, fields, cause, platform::Join(read, ", ")));
    }
    return true;
}

void CSVSheet::Require(int row, std::string_view colName, bool (*holds)(double), std::string_view expected) const {
    if (!IsChecking() || m_missingColumns.contains(colName)) return;
    const std::string cell = GetValue(row, colName);
    // A cell that is no number at all is noted as such by the reader.
    const auto value = platform::ParseDouble(platform::ReplaceAll(cell, ",", ""));
    // Infinity and NaN fail before the rule is asked, so `holds` sees finite numbers only.
    if (value && (!std::isfinite(*value) || !holds(*value))) {
        Note(row, colName, fmt::format("expected {}, found {}", expected, platform::Trim(cell)));
    }
}

void CSVSheet::Skip(int row, std::string_view why) const {
    if (!IsChecking() || IsBlank(row)) return;
    // Set even when `why` is empty, because the row is out of the sequence either way, and Bind
    // falls silent from then on.
    m_shifted = true;
    if (!why.empty()) Note(row, {}, why);
}

void CSVSheet::Bind(int row, std::string_view place) const {
    // Once a row is left out, every later one is out of place for that one reason, which is noted already.
    if (!IsChecking() || m_shifted) return;
    // GetValue runs before the set is asked, so a missing "Type" column is already listed there
    // and brings one note, not one for each row.
    if (const std::string named = GetValue(row, "Type"); named != place && !m_missingColumns.contains("Type")) {
        Note(
            row, "Type",
            fmt::format("expected {} in this place, found \"{}\": the game takes each row by its place", place, named));
    }
}

void CSVSheet::Complain(std::string_view problem) const {
    // The key INT_MAX sorts these after the notes about single lines.
    if (IsChecking()) m_problems.emplace(INT_MAX, fmt::format("{}: {}", m_file, problem));
}

bool CSVSheet::IsBlank(int row) const {
    // The header is never blank by this test, whatever it holds, while a data row with no cells at
    // all is.
    return row > 0 && row < NumberRow() &&
           std::ranges::all_of(m_data[row], [](const std::string& cell) { return platform::Trim(cell).empty(); });
}

void CSVSheet::Note(int row, std::string_view column, std::string_view problem) const {
    // What a reader finds in a row that does not line up follows from that, which is noted already.
    if (!m_misaligned.contains(row)) Record(row, column, problem);
}

void CSVSheet::Record(int row, std::string_view column, std::string_view problem) const {
    if (!IsChecking()) return;
    const std::string place =
        column.empty() ? fmt::format("line {}", row + 1) : fmt::format("line {}, column \"{}\"", row + 1, column);
    m_problems.emplace(row, fmt::format("{}: {}: {}", m_file, place, problem));
}
