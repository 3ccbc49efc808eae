/*
 * Reads and edits SQL statement text that is kept as a list of lines. MarcaWhere and MarcaOrderBy
 * are found only inside comments that sit outside parentheses, and they mark where a screen's
 * condition and ordering begin. The scanner varre drives every such search: it skips quoted text,
 * records words and comments, and tracks the nesting depth of parentheses. When a statement has no
 * markers, or already ends in clauses of its own, it is wrapped as "SELECT * FROM (...) X" so that
 * new clauses can follow. Search and criteria conditions send their values as named bind
 * parameters. The free filter builds plain text, and LiteralTexto and LiteralData produce its
 * literals.
 */
#include "sql/ClausulasSQL.h"

#include "db/dataset.h"
#include "db/format.h"
#include "db/sqltext.h"

#include <QRegularExpression>

#include <stdexcept>

namespace brexa::framework::sql {

namespace {

// One step of a walk over the statement: words and comments outside quoted text, with the depth
// of parentheses they stand at.
struct Trecho {
    // Each Trecho covers the half-open range [inicio, fim) of the text. profundidade is the
    // parenthesis depth at the point where the step starts.
    enum class Tipo { Palavra, Comentario } tipo;
    qsizetype inicio;
    qsizetype fim;
    int profundidade;
};

bool inicioPalavra(QChar c) {
    return c.isLetter() || c == u'_';
}
bool letraPalavra(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QList<Trecho> varre(const QString& s) {
    QList<Trecho> out;
    int profundidade = 0;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        // Quoted text is skipped whole, and a doubled quote counts as part of it: 'it''s' is one
        // string. An unclosed quote runs to the end of the text, so nothing after it is scanned.
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            continue;
        }
        if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
            const qsizetype e = s.indexOf(u'\n', i);
            const qsizetype fim = e < 0 ? n : e;
            out.append({Trecho::Tipo::Comentario, i, fim, profundidade});
            i = fim;
            continue;
        }
        if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
            const qsizetype e = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype fim = e < 0 ? n : e + 2;
            out.append({Trecho::Tipo::Comentario, i, fim, profundidade});
            i = fim;
            continue;
        }
        // Words start with a letter or an underscore. A bare number is never a word, and "$" may
        // appear inside a word.
        if (inicioPalavra(c)) {
            qsizetype j = i + 1;
            while (j < n && letraPalavra(s[j]))
                ++j;
            out.append({Trecho::Tipo::Palavra, i, j, profundidade});
            i = j;
            continue;
        }
        // Parentheses inside quotes or comments never reach this point. A ")" at depth 0 is
        // ignored, so the depth never goes below zero.
        if (c == u'(') ++profundidade;
        if (c == u')' && profundidade > 0) --profundidade;
        ++i;
    }
    return out;
}

// Positions (in the text) of the marker comments that stand outside parentheses.
QList<qsizetype> marcasNoTopo(const QString& texto, const QString& marca) {
    QList<qsizetype> out;
    for (const Trecho& t : varre(texto))
        if (t.tipo == Trecho::Tipo::Comentario && t.profundidade == 0 &&
            QStringView(texto).mid(t.inicio, t.fim - t.inicio).contains(marca, Qt::CaseInsensitive))
            out.append(t.inicio);
    return out;
}

// Index of the last marker line, with the first line counting as none (the screens' rule).
int ultimaLinhaApos0(const QStringList& linhas, const QString& marca) {
    const int k = UltimaLinhaCom(linhas, marca);
    return k > 0 ? k : -1;
}

QString operadorSql(const QString& operador) {
    static const QHash<QString, QString> mapa{
        {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},
        {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")},
        {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
        {QStringLiteral("IGUAL"), QStringLiteral("=")},
        {QStringLiteral("MAIOR"), QStringLiteral(">")},
        {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},
        {QStringLiteral("MENOR"), QStringLiteral("<")},
        {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},
        {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
        {QStringLiteral("NULO"), QStringLiteral("IS NULL")},
        {QStringLiteral("DENTRO"), QStringLiteral("IN")},
    };
    // An unknown name gives an empty string, which MontaCriterios treats as invalid. Callers
    // upper-case the name before the lookup.
    return mapa.value(operador);
}

bool ehTexto(db::FieldType t) {
    return db::isTextType(t);
}
bool ehData(db::FieldType t) {
    return t == db::FieldType::Date || t == db::FieldType::DateTime;
}

// A number as the server reads it: "." decimal point, no grouping.
QString numeroNormalizado(const QString& texto) {
    QString t = texto.trimmed();
    // Only the decimal comma becomes a point: "+3,5" becomes "3.5".
    t.replace(u',', u'.');
    if (t.startsWith(u'+')) t.remove(0, 1);
    return t;
}

// The items of an IN list as typed: numbers or quoted texts separated by commas.
bool itensLista(const QString& texto, QVariantList& itens) {
    const QString s = texto.trimmed();
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (true) {
        while (i < n && s[i].isSpace())
            ++i;
        // Empty text, a blank item between commas and a trailing comma all fail.
        if (i >= n) return false; // an empty item
        // A quoted item keeps its text with doubled quotes undone. Example: "1, 'a''b', 2,5"
        // yields "1" and "a'b", then fails on "2", which is not followed by a valid separator…
        // more precisely the number runs to the next comma, so "2,5" reads as the two items "2"
        // and "5".
        if (s[i] == u'\'') {
            QString valor;
            qsizetype j = i + 1;
            bool fechado = false;
            while (j < n) {
                if (s[j] == u'\'') {
                    if (j + 1 < n && s[j + 1] == u'\'') {
                        valor += u'\'';
                        j += 2;
                        continue;
                    }
                    fechado = true;
                    break;
                }
                valor += s[j++];
            }
            // The items parsed before a failure stay in itens, and the caller discards the list on
            // false.
            if (!fechado) return false;
            itens.append(valor);
            i = j + 1;
        } else {
            qsizetype j = i;
            while (j < n && s[j] != u',')
                ++j;
            const QString numero = s.mid(i, j - i).trimmed();
            if (!EhNumero(numero) || numero.contains(u',')) return false;
            itens.append(numeroNormalizado(numero));
            i = j;
        }
        while (i < n && s[i].isSpace())
            ++i;
        if (i >= n) return true;
        // Anything other than a comma after an item, such as text right after a closing quote,
        // fails the list.
        if (s[i] != u',') return false;
        ++i;
    }
}

} // namespace

// --- Reading the statement ---------------------------------------------------------------------

int UltimaLinhaCom(const QStringList& linhas, const QString& marca) {
    const QString texto = linhas.join(u'\n');
    // Markers are searched across the joined text, so a marker inside a caller's multi-line
    // element is still found when it is outside parentheses.
    const QList<qsizetype> posicoes = marcasNoTopo(texto, marca);
    if (posicoes.isEmpty()) return -1;
    // An element of the list may itself hold several lines (a caller's statement): count elements.
    qsizetype inicio = 0;
    for (int i = 0; i < linhas.size(); ++i) {
        const qsizetype fim = inicio + linhas[i].size();
        // The last marker's character position is turned into the index of the element that holds
        // it. Each element spans [inicio, fim), and the "+ 1" skips the joining newline.
        if (posicoes.last() < fim) return i;
        inicio = fim + 1;
    }
    return int(linhas.size()) - 1;
}

bool TemClausulaFinal(const QString& sql, bool soOrdem) {
    static const QStringList finais{
        QStringLiteral("WHERE"),  QStringLiteral("GROUP"),  QStringLiteral("HAVING"),
        QStringLiteral("WINDOW"), QStringLiteral("UNION"),  QStringLiteral("INTERSECT"),
        QStringLiteral("EXCEPT"), QStringLiteral("MINUS"),  QStringLiteral("ORDER"),
        QStringLiteral("LIMIT"),  QStringLiteral("OFFSET"), QStringLiteral("FETCH"),
        QStringLiteral("FOR")};
    static const QStringList ordem{QStringLiteral("ORDER"), QStringLiteral("LIMIT"), QStringLiteral("OFFSET"),
                                   QStringLiteral("FETCH"), QStringLiteral("FOR")};
    // soOrdem limits the search to clauses that forbid a following ORDER BY. Only top-level words
    // count, so a WHERE inside a sub-select or a comment does not.
    const QStringList& procuradas = soOrdem ? ordem : finais;
    for (const Trecho& t : varre(sql))
        if (t.tipo == Trecho::Tipo::Palavra && t.profundidade == 0 &&
            procuradas.contains(sql.mid(t.inicio, t.fim - t.inicio), Qt::CaseInsensitive))
            return true;
    return false;
}

QString Identificador(const QString& nomeServidor) {
    return db::quoteIdentifier(nomeServidor);
}

QStringList Envolve(const QStringList& linhas) {
    QStringList out{QStringLiteral("SELECT * FROM (")};
    out << linhas << QStringLiteral(") X");
    return out;
}

// --- Ordering ----------------------------------------------------------------------------------

QString OrdenaTexto(const QString& sql, const QString& coluna, bool alterna) {
    const QString nome = Identificador(coluna);
    QString direcao;
    if (alterna) {
        // Toggling reads the direction from the exact text this function writes: the ascending tag
        // for this column gives DESC, and anything else gives ASC. Without alterna, no direction
        // is written.
        const bool ascendente = sql.contains(
            QStringLiteral("ORDER BY ") + nome + QStringLiteral(" ASC /* ORDER ASC */"), Qt::CaseInsensitive);
        direcao =
            ascendente ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */");
    }
    // The screen's own ordering section is the last one outside parentheses; a marker inside a
    // sub-select (a filtered statement wraps the original) is not it.
    const QList<qsizetype> marcas = marcasNoTopo(sql, MarcaOrderBy);
    // The new ordering replaces everything from the last top-level ordering marker onward. With no
    // marker, the whole statement is wrapped.
    QString base = marcas.isEmpty() ? QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X")
                                    : sql.left(marcas.last());
    // Trailing newlines are trimmed so that exactly one separates the base from the marker.
    while (base.endsWith(u'\n'))
        base.chop(1);
    return base + u'\n' + MarcaOrderBy + QStringLiteral("\nORDER BY ") + nome + direcao;
}

QStringList OrdenaLinhas(const QStringList& linhas, const QString& ordem, bool semprePoeWhere) {
    QStringList out = linhas;
    const int k = ultimaLinhaApos0(out, MarcaOrderBy);
    if (k > 0) {
        // The old marker line and everything after it are dropped.
        out = out.mid(0, k);
        // The browse grid's filter puts its condition after the WHERE marker: a statement that
        // came with only the ordering marker gets it before the new ordering.
        if (!semprePoeWhere && UltimaLinhaCom(out, MarcaWhere) < 0) out << MarcaWhere;
    } else {
        // With semprePoeWhere set, a new WHERE marker is added even when one already exists.
        bool poeWhere = semprePoeWhere || UltimaLinhaCom(out, MarcaWhere) < 0;
        // A statement ordered by itself cannot take a second ORDER BY: it becomes a sub-select, and
        // its markers with it, so the screen's WHERE marker comes after it.
        if (TemClausulaFinal(out.join(u'\n'), true)) {
            out = Envolve(out);
            poeWhere = true;
        }
        if (poeWhere) out << MarcaWhere;
    }
    // ordem is inserted as given, without identifier quoting.
    out << MarcaOrderBy << QStringLiteral("ORDER BY ") + ordem;
    return out;
}

// --- Search dialogs ------------------------------------------------------------------------------

QStringList BasePesquisa(const QString& sqlChamador, const QString& colunaOrdem) {
    QStringList out{QStringLiteral("SELECT * FROM ("), sqlChamador, QStringLiteral(") X"), MarcaWhere,
                    MarcaOrderBy};
    // A blank column leaves the ordering marker with no ORDER BY under it. Otherwise the column is
    // quoted as an identifier.
    if (!colunaOrdem.trimmed().isEmpty())
        out << QStringLiteral("ORDER BY ") + Identificador(colunaOrdem.trimmed());
    return out;
}

QStringList BasePesquisaRelatorio(const QString& sqlChamador) {
    return {QStringLiteral("SELECT T.*  FROM ("), sqlChamador, QStringLiteral(") T "), MarcaWhere,
            MarcaOrderBy};
}

QStringList TrocaCondicao(const QStringList& linhas, const QStringList& condicao) {
    QStringList out = linhas;
    const int w = UltimaLinhaCom(out, MarcaWhere);
    const int o = UltimaLinhaCom(out, MarcaOrderBy);
    if (w < 0 || o <= w) {
        // Without the pair of markers the condition has nowhere to go but a wrapped statement.
        out = Envolve(out);
        out << MarcaWhere << condicao;
        return out;
    }
    // The old WHERE section is removed, from its marker up to the ordering marker. The new marker
    // and condition are then inserted at the same place, which keeps the ordering lines after
    // them.
    out.erase(out.begin() + w, out.begin() + o);
    QStringList novas{MarcaWhere};
    novas << condicao;
    for (int i = 0; i < novas.size(); ++i)
        out.insert(w + i, novas[i]);
    return out;
}

Condicao CondicaoPesquisa(const db::Field& campo, const QString& operador, const QString& valor, Caixa caixa,
                          const QString& parametro) {
    const QString coluna = Identificador(campo.serverName());
    const db::FieldType tipo = campo.dataType();
    const QString op = operador.trimmed();
    const bool like = op.compare(QLatin1String("Contendo"), Qt::CaseInsensitive) == 0 ||
                      op.compare(QLatin1String("Iniciado"), Qt::CaseInsensitive) == 0 ||
                      op.compare(QLatin1String("Finalizado"), Qt::CaseInsensitive) == 0;
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"),  QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // Only the three LIKE names, in any letter case, and the six comparison signs are accepted.
    // Anything else throws std::invalid_argument.
    if (!like && !comparacoes.contains(op)) throw std::invalid_argument("operador de pesquisa desconhecido");

    // The column as text, as the server would compare it after a case function.
    QString comoTexto = coluna;
    // Dates are compared in their DD/MM/YYYY text form and other non-text columns through CAST.
    // Only a LIKE or a case function uses this text form.
    if (tipo == db::FieldType::Date)
        comoTexto = QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY')").arg(coluna);
    else if (tipo == db::FieldType::DateTime)
        comoTexto = QStringLiteral("TO_CHAR(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(coluna);
    else if (!ehTexto(tipo))
        comoTexto = QStringLiteral("CAST(%1 AS VARCHAR)").arg(coluna);

    QString v = valor.trimmed();
    QString expressao;
    switch (caixa) {
    case Caixa::Maiuscula:
        expressao = QStringLiteral("Upper(%1)").arg(comoTexto);
        v = v.toUpper();
        break;
    case Caixa::Minuscula:
        expressao = QStringLiteral("Lower(%1)").arg(comoTexto);
        v = v.toLower();
        break;
    // With identical case, a comparison uses the bare column, so its value must match the column's
    // type. The conversions below do that.
    case Caixa::Identica:
        expressao = like ? comoTexto : coluna;
        break;
    }

    Condicao c;
    c.parametro = parametro;
    if (like) {
        // Example: "Contendo" with "abc" and Maiuscula gives "Upper(col) LIKE :p" with the value
        // "%ABC%".
        if (op.compare(QLatin1String("Contendo"), Qt::CaseInsensitive) == 0)
            v = u'%' + v + u'%';
        else if (op.compare(QLatin1String("Iniciado"), Qt::CaseInsensitive) == 0)
            v = v + u'%';
        else
            v = u'%' + v;
        c.texto = expressao + QStringLiteral(" LIKE :") + parametro;
        c.valor = v;
        return c;
    }
    c.texto = expressao + u' ' + op + QStringLiteral(" :") + parametro;
    c.valor = v;
    if (caixa == Caixa::Identica && ehData(tipo)) {
        bool ok = false;
        const QDateTime d = db::textToDateTime(v, &ok);
        // A date that does not parse stays as the trimmed text.
        if (ok) c.valor = tipo == db::FieldType::Date ? QVariant(d.date()) : QVariant(d);
    } else if (caixa == Caixa::Identica && db::isNumericType(tipo)) {
        bool ok = false;
        db::textToFloat(v, &ok);
        // A value in EhNumero form only has its comma turned into a point: "2,5" becomes "2.5",
        // and "1.234" stays "1.234".
        if (EhNumero(v))
            c.valor = numeroNormalizado(v);
        else if (ok) {
            // Brazilian grouping: "1.234,5" is 1234.5.
            QString t = v;
            // The dots are removed and then the comma becomes a point: "1.234,5" becomes "1234,5"
            // and then "1234.5".
            t.remove(u'.');
            c.valor = numeroNormalizado(t);
        }
    }
    return c;
}

// --- Criteria-grid filter ------------------------------------------------------------------------

CriteriosMontados MontaCriterios(const QList<Criterio>& criterios, const db::DataSet& tabela) {
    CriteriosMontados out;
    // The lambda returns a copy of out with no lines or parameters, so any rejected row rejects
    // every row.
    auto invalido = [&] {
        out.situacao = CriteriosMontados::Situacao::Invalido;
        out.linhas.clear();
        out.parametros.clear();
        return out;
    };
    for (int i = 0; i < criterios.size(); ++i) {
        const Criterio& c = criterios[i];
        QString conector;
        // The first row's connector is ignored and its line starts with no connector. Each later
        // row needs E (AND) or OU (OR).
        if (i > 0) {
            const QString con = c.conector.trimmed().toUpper();
            if (con == QLatin1String("E"))
                conector = QStringLiteral("AND");
            else if (con == QLatin1String("OU"))
                conector = QStringLiteral("OR");
            else
                return invalido();
        }
        const db::Field* campo = tabela.findField(c.campo.trimmed());
        // The field must exist in tabela and be a data field. The lookup uses the name as typed,
        // while the SQL uses its server name.
        if (!campo || campo->kind() != db::FieldKind::Data) return invalido();
        const QString operador = c.operador.trimmed().toUpper();
        const QString p = operadorSql(operador);
        if (p.isEmpty()) return invalido();

        // Parameter names are unique per row and per value. For example, row 2 with ENTRE binds
        // BREXA_CRITERIO_2_1 and BREXA_CRITERIO_2_2.
        const QString nomeParametro = QStringLiteral("BREXA_CRITERIO_%1_").arg(i + 1);
        QString v;
        int proximo = 1;
        auto bind = [&](const QVariant& valor) {
            const QString nome = nomeParametro + QString::number(proximo++);
            out.parametros.append({nome, valor});
            return u':' + nome;
        };
        // One value of the row in the field's kind; false when it does not fit.
        auto formata = [&](QString valor, bool comCuringas, QString& sqlValor) {
            valor = valor.trimmed();
            // Wildcards are added only for the three LIKE operators. On a date or number field,
            // the "%" makes the value fail to parse.
            if (comCuringas) {
                if (operador == QLatin1String("INICIADO"))
                    valor += u'%';
                else if (operador == QLatin1String("FINALIZADO"))
                    valor.prepend(u'%');
                else if (operador == QLatin1String("CONTENDO"))
                    valor = u'%' + valor + u'%';
            }
            if (ehTexto(campo->dataType())) {
                sqlValor = bind(valor);
                return CriteriosMontados::Situacao::Ok;
            }
            if (ehData(campo->dataType())) {
                bool ok = false;
                const QDateTime d = db::textToDateTime(valor, &ok);
                if (!ok) return CriteriosMontados::Situacao::DataInvalida;
                // A date field is always bound as a date, so the time of a typed date-time is
                // dropped.
                sqlValor = bind(QVariant(d.date()));
                return CriteriosMontados::Situacao::Ok;
            }
            if (!EhNumero(valor)) return CriteriosMontados::Situacao::Invalido;
            sqlValor = bind(numeroNormalizado(valor));
            return CriteriosMontados::Situacao::Ok;
        };

        // IN binds each item as a separate parameter and yields, for example,
        // "(:BREXA_CRITERIO_1_1, :BREXA_CRITERIO_1_2)".
        if (operador == QLatin1String("DENTRO")) {
            QVariantList itens;
            if (!itensLista(c.valor1, itens)) return invalido();
            QStringList marcas;
            for (const QVariant& item : itens)
                marcas << bind(item);
            v = u'(' + marcas.join(QStringLiteral(", ")) + u')';
        } else if (operador != QLatin1String("NULO")) {
            auto situacao = formata(c.valor1, true, v);
            // The second BETWEEN value gets no wildcard. If the first value fails, the second is
            // not read.
            if (situacao == CriteriosMontados::Situacao::Ok && operador == QLatin1String("ENTRE")) {
                QString v2;
                situacao = formata(c.valor2, false, v2);
                v += QStringLiteral(" AND ") + v2;
            }
            if (situacao == CriteriosMontados::Situacao::Invalido) return invalido();
            // A bad date is reported with its own status so the caller can tell it apart from
            // other invalid input. The lines and parameters are still cleared.
            if (situacao == CriteriosMontados::Situacao::DataInvalida) {
                out.situacao = situacao;
                out.linhas.clear();
                out.parametros.clear();
                return out;
            }
        }
        // The connector is followed by two spaces. The first row's line therefore begins with two
        // spaces and reads as the first condition after "WHERE ".
        out.linhas << conector + QStringLiteral("  ") + Identificador(campo->serverName()) + u' ' + p + u' ' +
                          v;
    }
    return out;
}

FiltroMontado AplicaCriterios(const QStringList& linhas, const QStringList& criterios) {
    QStringList s = linhas;
    QStringList ordem;
    // The ordering tail, from its marker onward, is set aside and appended again after the
    // criteria.
    const int o = ultimaLinhaApos0(s, MarcaOrderBy);
    if (o > 0) {
        ordem = s.mid(o);
        s = s.mid(0, o);
    }
    const int w = ultimaLinhaApos0(s, MarcaWhere);
    if (w > 0) {
        // Any earlier criteria, from the WHERE marker onward, are dropped. An empty criteria list
        // therefore removes the filter altogether.
        s = s.mid(0, w);
    } else if (TemClausulaFinal(s.join(u'\n'))) {
        // A statement with its own WHERE (or grouping, ordering) takes the criteria from outside.
        s = Envolve(s);
    }
    if (!criterios.isEmpty()) s << MarcaWhere << QStringLiteral("WHERE ") << criterios;
    FiltroMontado out;
    // The test reads no row whatever the criteria's connectors: the whole statement is a
    // sub-select under a false condition, which the server parses and plans but never runs.
    out.teste = Envolve(s);
    out.teste << QStringLiteral("WHERE 1 = 0");
    // The real statement keeps its ordering, while the test statement leaves it out.
    out.sql = s + ordem;
    return out;
}

// --- Free filter of the older family ------------------------------------------------------------

QString CondicaoFiltro(const QString& criterio, const QString& extra) {
    const QString c = criterio.trimmed();
    const QString e = extra.trimmed();
    // Each part is parenthesized so that an OR inside one part cannot bind across the AND.
    // Example: "a=1 or b=2" with "c=3" gives "(a=1 or b=2) AND (c=3)".
    if (!c.isEmpty() && !e.isEmpty()) return u'(' + c + QStringLiteral(") AND (") + e + u')';
    if (!c.isEmpty()) return u'(' + c + u')';
    if (!e.isEmpty()) return u'(' + e + u')';
    return {};
}

QString OrdemFiltro(const QList<ItemOrdem>& itens) {
    if (itens.isEmpty()) return {};
    QStringList partes;
    for (const ItemOrdem& i : itens)
        partes << Identificador(i.coluna) + (i.decrescente ? QStringLiteral(" desc") : QString());
    // An empty list gives no ordering text at all, not even the marker.
    return MarcaOrderBy + QStringLiteral(" order by ") + partes.join(QStringLiteral(", "));
}

QString ComandoFiltro(const QString& sqlInicial, const QString& condicao, const QString& ordem, bool teste) {
    // The initial statement may end in a comment line: the closing parenthesis goes on a line of
    // its own.
    QString out = QStringLiteral("SELECT * FROM ( ") + sqlInicial + QStringLiteral("\n) X");
    if (!condicao.isEmpty())
        out += QStringLiteral(" where ") + condicao + (teste ? QStringLiteral(" and 1 = 0") : QString());
    else if (teste)
        out += QStringLiteral(" where 1 = 0");
    // The ordering goes on a new line after the wrapped statement.
    if (!ordem.isEmpty()) out += u'\n' + ordem;
    return out;
}

QString LiteralTexto(const QString& valor) {
    QString v = valor;
    // Quotes are doubled inside the literal: d'agua becomes 'd''agua'.
    v.replace(u'\'', QStringLiteral("''"));
    return u'\'' + v + u'\'';
}

QString LiteralData(const QDate& data) {
    // The date is written into the text as a literal, not bound as a parameter.
    return QStringLiteral("TO_DATE('%1', 'DD-MM-YYYY')").arg(data.toString(QStringLiteral("dd/MM/yyyy")));
}

bool EhNumero(const QString& texto) {
    // An optional sign, digits and at most one fraction part with "." or "," are accepted. "-3,5"
    // passes, while ".5", "1e3" and "1.234,5" fail.
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    return numero.match(texto.trimmed()).hasMatch();
}

} // namespace brexa::framework::sql
