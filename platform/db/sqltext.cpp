#include "sqltext.h"

#include <algorithm>

namespace brexa::db {

namespace {

bool identStart(QChar c) {
    return c.isLetter() || c == u'_';
}
bool identChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}
bool paramChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// When s[i] opens quoted text, a quoted identifier, a comment or a dollar-quoted body,
// returns the index just past its end (the text's end when unterminated); otherwise -1.
qsizetype skipLiteral(const QString& s, qsizetype i) {
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == u'\'' || c == u'"') {
        // E'...' strings take backslash escapes.
        const bool escapes =
            c == u'\'' && i > 0 && (s[i - 1] == u'E' || s[i - 1] == u'e') && (i < 2 || !identChar(s[i - 2]));
        qsizetype j = i + 1;
        while (j < n) {
            if (escapes && s[j] == u'\\') {
                j += 2;
                continue;
            }
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        const qsizetype e = s.indexOf(u'\n', i);
        return e < 0 ? n : e + 1;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        int depth = 0;
        qsizetype j = i;
        while (j < n) {
            if (s[j] == u'/' && j + 1 < n && s[j + 1] == u'*') {
                ++depth;
                j += 2;
            } else if (s[j] == u'*' && j + 1 < n && s[j + 1] == u'/') {
                j += 2;
                if (--depth == 0) return j;
            } else {
                ++j;
            }
        }
        return n;
    }
    if (c == u'$' && (i == 0 || !identChar(s[i - 1]))) {
        qsizetype j = i + 1;
        if (j < n && identStart(s[j]))
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
        if (j < n && s[j] == u'$') {
            const QString tag = s.mid(i, j - i + 1);
            const qsizetype e = s.indexOf(tag, j + 1);
            return e < 0 ? n : e + tag.size();
        }
    }
    return -1;
}

struct Token {
    enum Kind { Ident, Quoted, Open, Close, Comma, Other } kind;
    QString text;
    int depth;
};

QList<Token> tokens(const QString& s) {
    QList<Token> out;
    int depth = 0;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'"') {
            const qsizetype e = skipLiteral(s, i);
            out.append({Token::Quoted,
                        s.mid(i + 1, e - i - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                        depth});
            i = e;
            continue;
        }
        if (const qsizetype e = skipLiteral(s, i); e >= 0) {
            const bool comment = c == u'-' || c == u'/';
            if (!comment) out.append({Token::Other, QString(), depth});
            i = e;
            continue;
        }
        if (identStart(c)) {
            qsizetype j = i + 1;
            while (j < n && identChar(s[j]))
                ++j;
            out.append({Token::Ident, s.mid(i, j - i), depth});
            i = j;
            continue;
        }
        if (c == u'(') {
            out.append({Token::Open, QString(), depth++});
        } else if (c == u')') {
            out.append({Token::Close, QString(), --depth});
        } else if (c == u',') {
            out.append({Token::Comma, QString(), depth});
        } else if (c == u'.') {
            // qualifier dot: kept out so "a.b" ends with the identifier b
        } else {
            out.append({Token::Other, QString(c), depth});
        }
        ++i;
    }
    return out;
}

void addSpelling(QHash<QString, QString>& map, const QString& spelling) {
    const QString key = spelling.toLower();
    if (!map.contains(key)) map.insert(key, spelling);
}

} // namespace

ParsedSql parseSql(const QString& sql) {
    ParsedSql out;
    QHash<QString, int> index; // folded name -> $n
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u':') {
            if (i + 1 < n && sql[i + 1] == u':') {
                out.text += u':';
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            while (j < n && paramChar(sql[j]))
                ++j;
            if (j == i + 1) {
                out.text += u':';
                ++i;
                continue;
            }
            const QString name = sql.mid(i + 1, j - i - 1);
            const QString key = name.toUpper();
            int k = index.value(key, 0);
            if (!k) {
                out.names.append(name);
                k = int(out.names.size());
                index.insert(key, k);
            }
            out.text += u'$' + QString::number(k);
            i = j;
            continue;
        }
        if (const qsizetype e = skipLiteral(sql, i); e >= 0) {
            out.text += QStringView(sql).mid(i, e - i);
            i = e;
            continue;
        }
        out.text += c;
        ++i;
    }
    return out;
}

QHash<QString, QString> columnSpellings(const QString& sql) {
    const QList<Token> ts = tokens(sql);
    QHash<QString, QString> map;
    // Output names of every select list, outermost first: the last identifier of each item.
    QList<int> selects;
    for (int k = 0; k < ts.size(); ++k)
        if (ts[k].kind == Token::Ident &&
            ts[k].text.compare(QLatin1String("select"), Qt::CaseInsensitive) == 0)
            selects.append(k);
    std::stable_sort(selects.begin(), selects.end(), [&](int a, int b) { return ts[a].depth < ts[b].depth; });
    for (int k : selects) {
        const int depth = ts[k].depth;
        const Token* last = nullptr;
        for (int j = k + 1; j < ts.size(); ++j) {
            const Token& t = ts[j];
            const bool from = t.depth == depth && t.kind == Token::Ident &&
                              t.text.compare(QLatin1String("from"), Qt::CaseInsensitive) == 0;
            const bool end = t.depth < depth || from;
            if (end || (t.depth == depth && t.kind == Token::Comma)) {
                if (last && last->kind == Token::Ident) addSpelling(map, last->text);
                last = nullptr;
                if (end) break;
                continue;
            }
            if (t.depth > depth || t.kind == Token::Open) continue;
            last = &t;
        }
        if (last && last->kind == Token::Ident) addSpelling(map, last->text);
    }
    for (const Token& t : ts)
        if (t.kind == Token::Ident) addSpelling(map, t.text);
    return map;
}

UpdateStatement splitUpdate(const QString& sql) {
    UpdateStatement out;
    const qsizetype n = sql.size();
    // Top-level words and commas, outside literals, comments and parentheses.
    qsizetype updateEnd = -1, setStart = -1, setEnd = -1, whereStart = -1, whereEnd = -1;
    QList<qsizetype> commas;
    int depth = 0;
    qsizetype i = 0;
    while (i < n && whereStart < 0) {
        const QChar c = sql[i];
        if (const qsizetype e = skipLiteral(sql, i); e >= 0) {
            if (updateEnd < 0 && c != u'-' && c != u'/') return out; // something before UPDATE
            i = e;
            continue;
        }
        if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0 && setEnd >= 0) {
            commas.append(i);
        } else if (identStart(c) && (i == 0 || !identChar(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && identChar(sql[j]))
                ++j;
            const QStringView word = QStringView(sql).mid(i, j - i);
            if (updateEnd < 0) {
                if (word.compare(QLatin1String("update"), Qt::CaseInsensitive) != 0) return out;
                updateEnd = j;
            } else if (depth == 0 && setEnd < 0 &&
                       word.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0) {
                setStart = i;
                setEnd = j;
            } else if (depth == 0 && setEnd >= 0 &&
                       word.compare(QLatin1String("where"), Qt::CaseInsensitive) == 0) {
                whereStart = i;
                whereEnd = j;
            }
            i = j;
            continue;
        } else if (updateEnd < 0 && !c.isSpace()) {
            return out;
        }
        ++i;
    }
    if (setEnd < 0) return out;
    out.target = sql.mid(updateEnd, setStart - updateEnd).trimmed();
    const qsizetype listEnd = whereStart < 0 ? n : whereStart;
    if (whereStart >= 0) out.condition = sql.mid(whereEnd).trimmed();
    qsizetype from = setEnd;
    commas.append(listEnd);
    for (const qsizetype to : commas) {
        const QString text = sql.mid(from, to - from).trimmed();
        from = to + 1;
        // The column: what stands before the first '=' of the assignment.
        qsizetype eq = -1;
        for (qsizetype k = 0; k < text.size() && eq < 0;) {
            if (const qsizetype e = skipLiteral(text, k); e >= 0) {
                k = e;
                continue;
            }
            if (text[k] == u'=') eq = k;
            ++k;
        }
        if (eq <= 0) return out;
        // The column as written, comments before it left out.
        QString spelling;
        for (qsizetype k = 0; k < eq;) {
            const qsizetype e = skipLiteral(text, k);
            if (e >= 0 && (text[k] == u'-' || text[k] == u'/')) {
                k = e;
                continue;
            }
            const qsizetype fim = e >= 0 ? std::min(e, eq) : k + 1;
            spelling += QStringView(text).mid(k, fim - k);
            k = fim;
        }
        spelling = spelling.trimmed();
        QString column = spelling;
        if (column.startsWith(u'"') && column.endsWith(u'"') && column.size() >= 2)
            column = column.mid(1, column.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        else if (column.isEmpty() || !identStart(column[0]) ||
                 !std::all_of(column.begin(), column.end(), identChar))
            return out; // "(a, b) = ...", a qualified or an odd target
        out.assignments.append({column, spelling, text, parseSql(text.mid(eq + 1)).names});
    }
    out.ok = !out.assignments.isEmpty();
    return out;
}

QString quoteIdentifier(const QString& name) {
    QString s = name;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

} // namespace brexa::db
