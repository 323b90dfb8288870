/*
 * Splits CSV text in one pass, byte by byte, with a few flags as the whole state. Bytes gather in
 * a field, fields in a row and rows in the result; endField() and endRecord() do the handing over.
 * splitLine() runs the same pass and accepts one record at most.
 */
#include "platform/data/Csv.h"

#include "platform/data/DataError.h"

namespace plat {

std::vector<Csv::Row> Csv::parse(std::string_view text, const std::string& origin) {
    std::vector<Row> rows;
    Row row;
    std::string field;
    bool quoted = false;      // inside a quoted field
    bool afterQuote = false;  // a quoted field just closed: only a separator may follow
    bool any = false;         // the current record has content
    int line = 1, quoteLine = 1;

    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no promised content, so it is emptied before the next field.
        field.clear();
        afterQuote = false;
    };
    auto endRecord = [&] {
        // A blank line gives no row, while a lone "," gives two empty fields and "" in quotes
        // gives one.
        if (any) {
            endField();
            rows.push_back(std::move(row));
        }
        row.clear();
        field.clear();
        afterQuote = false;
        any = false;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one: the field "a,""b""" is read as a,"b" with its
                // comma kept.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    afterQuote = true;
                }
            } else {
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (c == '\n') {
            endRecord();
            ++line;
            continue;
        }
        any = true;
        if (c == ',') {
            endField();
        } else if (afterQuote) {
            throw DataError(origin, "line " + std::to_string(line), "", "text after a closing quote");
        } else if (c == '"' && field.empty()) {
            quoted = true;
            quoteLine = line;
        } else {
            field += c;
        }
    }
    if (quoted) throw DataError(origin, "line " + std::to_string(quoteLine), "", "a quoted field is never closed");
    // The last record may lack a line break; after a final break this call adds nothing.
    endRecord();
    return rows;
}

Csv::Row Csv::splitLine(std::string_view line, const std::string& origin) {
    auto rows = parse(line, origin);
    if (rows.empty()) return {};
    if (rows.size() > 1) throw DataError(origin, "", "", "one line expected, found " + std::to_string(rows.size()));
    return std::move(rows.front());
}

}  // namespace plat
