/*
 * Serves the /nfse/ requests of the fake manager from a PostgreSQL table, "TspdNFSe", which
 * conecta creates and opens to public reads and updates, so the client under test can read and
 * change the same records. conecta must succeed before trata answers anything; every query goes
 * through exec, which passes values as text parameters and joins rows with the delimiter and CR
 * LF. envia splits a lot with LeLoteNFSe and stores each RPS as sent, keeping its scripted outcome
 * in the motivo column; resolve later reads that outcome to settle the record, and consulta,
 * descarta and email read, delete or just log.
 */
#include "NFSeFake.h"

#include "FakeManagerEdoc.h"
#include "NFeFake.h"

#include <libpq-fe.h>

#include <QByteArrayList>
#include <QVector>

namespace brexa::fakes {

namespace {

// Matches the name case-insensitively followed by '='; the first matching line wins, so
// "numerorps=12" gives "12" for NUMERORPS, and a missing name gives an empty text.
QString valorLinhaRps(const QStringList& linhas, const QString& nome) {
    for (const QString& l : linhas)
        if (l.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive)) return l.mid(nome.size() + 1);
    return {};
}

// The CNPJ of the request's cookie ("ManagerAPIWeb=cnpj=...&grupo=...").
QString cnpjDoCookie(const QByteArray& cookie) {
    // The value runs to the next '&' or to the end, so "ManagerAPIWeb=cnpj=123&grupo=x" gives
    // "123"; no "cnpj=" gives an empty CNPJ.
    const qsizetype i = cookie.indexOf("cnpj=");
    if (i < 0) return {};
    const qsizetype fim = cookie.indexOf('&', i);
    return QString::fromUtf8(cookie.mid(i + 5, fim < 0 ? -1 : fim - i - 5));
}

// The column of "TspdNFSe" a requested field reads (empty for an unknown field).
QString coluna(const QString& campo) {
    // These expressions are pasted into the SQL text by linhas and consulta, so only entries of
    // this fixed table reach the statement; dates come out as text in one format and the handle as
    // varchar.
    static const QHash<QString, QString> c{
        {"nprotocolo", "nprotocolo"},
        {"cnpj", "cnpj"},
        {"idintegracao", "idintegracao"},
        {"motivo", "motivo"},
        {"situacao", "situacao"},
        {"envemail", "envemail"},
        {"email", "email"},
        {"dtcancelamento", "to_char(dtcancelamento, 'DD/MM/YYYY HH24:MI:SS')"},
        {"dtautorizacao", "to_char(dtautorizacao, 'DD/MM/YYYY HH24:MI:SS')"},
        {"nrps", "nrps"},
        {"serie", "serie"},
        {"nprotcanc", "nprotcanc"},
        {"handle", "CAST(handle AS varchar)"},
        {"nnota", "nnota"},
        {"codverificacao", "codverificacao"}};
    return c.value(campo.trimmed().toLower());
}

} // namespace

// Lines before the first INCLUIRRPS form the header; each INCLUIRRPS opens a new RPS and is itself
// its first line. An RPS without NUMERORPS or SERIERPS falls back to NUMERORT and CODIGOSERIERT.
LoteNFSe LeLoteNFSe(const QString& texto) {
    LoteNFSe lote;
    RpsTX2* atual = nullptr;
    for (const QString& l : texto.split(QStringLiteral("\r\n"))) {
        if (l == QLatin1String("INCLUIRRPS")) {
            lote.rps.append(RpsTX2{});
            // The pointer is taken again after each append, since an append may move the list's
            // elements.
            atual = &lote.rps.last();
        }
        if (!atual) {
            lote.cabecalho << l;
            continue;
        }
        atual->linhas << l;
    }
    for (RpsTX2& r : lote.rps) {
        r.numero = valorLinhaRps(r.linhas, QStringLiteral("NUMERORPS"));
        if (r.numero.isEmpty()) r.numero = valorLinhaRps(r.linhas, QStringLiteral("NUMERORT"));
        r.serie = valorLinhaRps(r.linhas, QStringLiteral("SERIERPS"));
        if (r.serie.isEmpty()) r.serie = valorLinhaRps(r.linhas, QStringLiteral("CODIGOSERIERT"));
        r.idIntegracao = valorLinhaRps(r.linhas, QStringLiteral("IDINTEGRACAO"));
    }
    return lote;
}

NFSeFake::NFSeFake() = default;

NFSeFake::~NFSeFake() {
    if (m_conn) PQfinish(m_conn);
}

// Any earlier connection is closed first; on failure the message is copied before PQfinish and
// m_conn stays null, so trata keeps refusing.
bool NFSeFake::conecta(const QString& conninfo, QString* erro) {
    if (m_conn) PQfinish(m_conn);
    m_conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(m_conn) != CONNECTION_OK) {
        if (erro) *erro = QString::fromUtf8(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        return false;
    }
    try {
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS \"TspdNFSe\" (\n"
                            "  handle serial PRIMARY KEY, cnpj varchar(14), idintegracao varchar(20),\n"
                            "  nrps varchar(20), serie varchar(10), situacao varchar(20), motivo varchar(400),\n"
                            "  nprotocolo varchar(100), dtautorizacao timestamp, nnota varchar(20),\n"
                            "  codverificacao varchar(40), envemail varchar(1) DEFAULT '0', email varchar(400),\n"
                            "  dtcancelamento timestamp, nprotcanc varchar(100), tx2 text)"),
             {});
        exec(QStringLiteral("GRANT SELECT, UPDATE ON \"TspdNFSe\" TO PUBLIC"), {});
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Throws when unconnected or when the statement fails; otherwise each row is its fields joined by
// the delimiter, rows joined by CR LF, and no rows give an empty text. libpq returns an empty
// string for NULL, so NULL and empty come out alike.
QString NFSeFake::exec(const QString& sql, const QStringList& valores) const {
    if (!m_conn) throw std::runtime_error("NFSeFake: no database");
    QList<QByteArray> bytes;
    QVector<const char*> ptrs;
    for (const QString& v : valores) bytes << v.toUtf8();
    // The pointers are taken only after every value is converted, and bytes outlives the call, so
    // they stay valid while libpq reads them.
    for (const QByteArray& b : bytes) ptrs << b.constData();
    PGresult* res = PQexecParams(m_conn, sql.toUtf8().constData(), int(ptrs.size()), nullptr, ptrs.data(), nullptr,
                                 nullptr, 0);
    const ExecStatusType st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const std::string msg = PQerrorMessage(m_conn);
        PQclear(res);
        throw std::runtime_error(msg);
    }
    QStringList linhas;
    for (int i = 0; i < PQntuples(res); ++i) {
        QStringList campos;
        for (int j = 0; j < PQnfields(res); ++j)
            campos << QString::fromUtf8(PQgetvalue(res, i, j));
        linhas << campos.join(delimitador);
    }
    PQclear(res);
    return linhas.join(QStringLiteral("\r\n"));
}

// Returns the new handle as text. The authorised flag travels as 't' or 'f'; an empty integration
// id is stored as NULL. An authorised RPS 15 gets protocol PROT15, note 15, the fixed timestamp
// and code; any other situation leaves those NULL with the "no key" reason.
QString NFSeFake::insere(const QString& cnpj, const QString& idIntegracao, const QString& nrps, const QString& serie,
                         const QString& situacao) {
    const bool autorizada = situacao == QLatin1String("AUTORIZADA");
    return exec(QStringLiteral(
                    "WITH v AS (SELECT CAST($1 AS varchar) cnpj, CAST($2 AS varchar) id, CAST($3 AS varchar) nrps,\n"
                    "  CAST($4 AS varchar) serie, CAST($5 AS varchar) situacao, CAST($6 AS varchar) = 't' autorizada)\n"
                    "INSERT INTO \"TspdNFSe\" (cnpj, idintegracao, nrps, serie, situacao, motivo, nprotocolo,\n"
                    "  dtautorizacao, nnota, codverificacao)\n"
                    "SELECT cnpj, nullif(id, ''), nrps, serie, situacao,\n"
                    "  CASE WHEN autorizada THEN 'NFS-e autorizada pela prefeitura' ELSE 'Prefeitura não retornou a chave' END,\n"
                    "  CASE WHEN autorizada THEN 'PROT' || nrps END,\n"
                    "  CASE WHEN autorizada THEN timestamp '2024-03-05 10:00:00' END,\n"
                    "  CASE WHEN autorizada THEN nrps END, CASE WHEN autorizada THEN 'ABCD-1234' END FROM v\n"
                    "RETURNING handle"),
                {cnpj, idIntegracao, nrps, serie, situacao, autorizada ? "t" : "f"});
}

// One record by handle as name to value, empty when no row matches; NULL columns come back empty.
QHash<QString, QString> NFSeFake::registro(const QString& handle) const {
    QHash<QString, QString> r;
    const QStringList nomes{"handle",   "cnpj",       "idintegracao",  "nrps",     "serie",
                            "situacao", "nprotocolo", "dtautorizacao", "nnota",    "codverificacao"};
    const QString t = exec(QStringLiteral("SELECT CAST(handle AS varchar), cnpj, idintegracao, nrps, serie, situacao, "
                                          "nprotocolo, to_char(dtautorizacao, 'DD/MM/YYYY HH24:MI:SS'), nnota, "
                                          "codverificacao FROM \"TspdNFSe\" WHERE CAST(handle AS varchar) = $1"),
                           {handle});
    if (t.isEmpty()) return r;
    const QStringList v = t.split(delimitador);
    for (int i = 0; i < nomes.size() && i < v.size(); ++i)
        r.insert(nomes.at(i), v.at(i));
    return r;
}

QString NFSeFake::linhas(const QString& condicao, const QStringList& valores, const QStringList& campos) const {
    QStringList cols;
    for (const QString& c : campos) {
        const QString col = coluna(c);
        // An unknown field still gives a column, empty, so the answer keeps one position per
        // requested field.
        cols << (col.isEmpty() ? QStringLiteral("''") : QStringLiteral("coalesce(%1, '')").arg(col));
    }
    const QString t = exec(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                               QStringLiteral(" FROM \"TspdNFSe\" WHERE ") + condicao + QStringLiteral(" ORDER BY handle"),
                           valores);
    // No rows give the service's "Nenhum registro encontrado" text instead of an empty answer.
    return t.isEmpty() ? QStringLiteral("Nenhum registro encontrado") : t;
}

bool NFSeFake::trata(const RequisicaoRegistrada& r, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/nfse/";
    // Without a database connection the request is refused, so nothing is answered until conecta
    // succeeds.
    if (!r.caminho.startsWith(prefixo) || !m_conn) return false;
    // A failure of the service's own database is its exception answer, as the service gives it.
    try {
        return responde(r, resposta);
    } catch (const std::exception& e) {
        *resposta = (QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManErroInterno") + delimitador +
                     QString::fromUtf8(e.what()).simplified())
                        .toUtf8();
        return true;
    }
}

bool NFSeFake::responde(const RequisicaoRegistrada& r, QByteArray* resposta) {
    static const QByteArray prefixo = "/ManagerAPIWeb/nfse/";
    const QByteArray operacao = r.caminho.mid(prefixo.size());
    const auto q = CamposFormulario(r.consulta);
    const auto f = CamposFormulario(r.corpo);
    const QString d = delimitador;
    // The CNPJ of the cookie scopes the duplicate check and is stored with each new record.
    const QString cnpj = cnpjDoCookie(r.cabecalho("Cookie"));
    if (operacao == "envia" && r.metodo == "POST") {
        const LoteNFSe lote = LeLoteNFSe(CampoFormulario(f, QStringLiteral("arquivo")));
        lotes << lote;
        QStringList saida;
        // Each RPS is answered on its own line, in order; a duplicate (same CNPJ, number and
        // series) gets an exception line while the rest of the lot is still stored.
        for (const RpsTX2& rps : lote.rps) {
            const QString existe = exec(QStringLiteral("SELECT CAST(handle AS varchar) FROM \"TspdNFSe\" WHERE cnpj = $1 "
                                                       "AND nrps = $2 AND serie = $3"),
                                        {cnpj, rps.numero, rps.serie});
            if (!existe.isEmpty()) {
                saida << QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFSeJaExiste") + d +
                             QStringLiteral("Já existe RPS cadastrado: rps(%1) série(%2)").arg(rps.numero, rps.serie);
                continue;
            }
            // The outcome is scripted per RPS number, falling back to desfechoPadrao.
            const QString desfecho = desfechoPorRps.value(rps.numero, desfechoPadrao);
            // The town answers later: the record starts as sent, and the resolve brings the answer.
            // A town that returns no key leaves the RPS rejected at once; the others answer at the resolve.
            const QString handle = insere(cnpj, rps.idIntegracao, rps.numero, rps.serie,
                                          desfecho == QLatin1String("REJEITADA") ? desfecho : QStringLiteral("ENVIADA"));
            // motivo holds the scripted outcome for resolve to read, overwriting the reason insere
            // wrote, REJEITADA included.
            exec(QStringLiteral("UPDATE \"TspdNFSe\" SET tx2 = $2, motivo = $3 WHERE CAST(handle AS varchar) = $1"),
                 {handle, rps.linhas.join(QStringLiteral("\r\n")), desfecho});
            saida << handle + d + rps.numero + d + rps.serie;
        }
        *resposta = saida.join(QStringLiteral("\r\n")).toUtf8();
        return true;
    }
    if (operacao == "consulta" && r.metodo == "GET") {
        const QStringList campos = CampoFormulario(q, QStringLiteral("Campos")).split(QLatin1Char(','));
        // The filter as the service reads it: name=value terms joined by " and ".
        QStringList condicoes, valores;
        // An absent or empty filter splits into one empty term, which has no '=' and is refused.
        // "cnpj=1 and nrps=5" becomes "cnpj = $1 AND nrps = $2" with values 1 and 5.
        for (const QString& termo : CampoFormulario(q, QStringLiteral("Filtro")).split(QStringLiteral(" and "))) {
            const qsizetype igual = termo.indexOf(QLatin1Char('='));
            const QString nome = termo.left(igual).trimmed().toLower();
            const QString col = nome == QLatin1String("handle") ? QStringLiteral("CAST(handle AS varchar)") : coluna(nome);
            // Date columns are refused as filters, as are unknown names and terms without '='.
            if (igual < 0 || col.isEmpty() || nome.startsWith(QLatin1String("dt"))) {
                *resposta = (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManFiltroInvalido") + d + termo).toUtf8();
                return true;
            }
            valores << termo.mid(igual + 1);
            condicoes << QStringLiteral("%1 = $%2").arg(col).arg(valores.size());
        }
        const QString limite = CampoFormulario(q, QStringLiteral("limite"));
        QString t = linhas(condicoes.join(QStringLiteral(" AND ")), valores, campos);
        // limite=1 keeps only the first row; other values return all.
        if (limite == QLatin1String("1")) t = t.section(QStringLiteral("\r\n"), 0, 0);
        *resposta = t.toUtf8();
        return true;
    }
    if (operacao == "resolve" && r.metodo == "POST") {
        const QString handle = CampoFormulario(f, QStringLiteral("Handle"));
        const QHash<QString, QString> reg = registro(handle);
        if (reg.isEmpty()) {
            *resposta = (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFSeHandleNotFound") + d + handle).toUtf8();
            return true;
        }
        // Recorded even when nothing changes below.
        resolvidos << handle;
        const QString situacao = reg.value(QStringLiteral("situacao"));
        if (situacao == QLatin1String("ENVIADA")) {
            // For a record still sent, motivo holds the outcome envia stored.
            const QString desfecho = exec(QStringLiteral("SELECT motivo FROM \"TspdNFSe\" WHERE CAST(handle AS varchar) = $1"),
                                          {handle});
            // A key typed by hand (protocol and no verification code) authorises as the town's own.
            const bool chaveDigitada = !reg.value(QStringLiteral("nprotocolo")).isEmpty();
            if (chaveDigitada || desfecho == QLatin1String("AUTORIZADA"))
                exec(QStringLiteral("UPDATE \"TspdNFSe\" SET situacao = 'AUTORIZADA', motivo = 'NFS-e autorizada',\n"
                                    "  nprotocolo = coalesce(nprotocolo, 'PROT' || nrps),\n"
                                    "  dtautorizacao = coalesce(dtautorizacao, timestamp '2024-03-05 10:00:00'),\n"
                                    "  nnota = coalesce(nnota, nrps) WHERE CAST(handle AS varchar) = $1"),
                     {handle});
            else if (desfecho == QLatin1String("REJEITADA"))
                exec(QStringLiteral("UPDATE \"TspdNFSe\" SET situacao = 'REJEITADA',\n"
                                    "  motivo = 'Prefeitura não retornou a chave' WHERE CAST(handle AS varchar) = $1"),
                     {handle});
            else
                exec(QStringLiteral("UPDATE \"TspdNFSe\" SET situacao = $2, motivo = $2 WHERE CAST(handle AS varchar) = $1"),
                     {handle, desfecho});
        } else if (situacao == QLatin1String("REJEITADA") && !reg.value(QStringLiteral("nprotocolo")).isEmpty()) {
            // A rejected record that has since gained a protocol becomes authorised; any other
            // situation is left as it is, yet the answer is still OK.
            exec(QStringLiteral("UPDATE \"TspdNFSe\" SET situacao = 'AUTORIZADA', motivo = 'NFS-e autorizada'\n"
                                " WHERE CAST(handle AS varchar) = $1"),
                 {handle});
        }
        *resposta = (QStringLiteral("OK") + d + QStringLiteral("Resolvido")).toUtf8();
        return true;
    }
    if (operacao == "descarta" && r.metodo == "POST") {
        // This form field is "handle" in lower case, unlike resolve's "Handle".
        const QString handle = CampoFormulario(f, QStringLiteral("handle"));
        if (registro(handle).isEmpty()) {
            *resposta = (QStringLiteral("EXCEPTION") + d + QStringLiteral("EspdManNFSeHandleNotFound") + d + handle).toUtf8();
            return true;
        }
        exec(QStringLiteral("DELETE FROM \"TspdNFSe\" WHERE CAST(handle AS varchar) = $1"), {handle});
        descartados << handle;
        *resposta = "OK";
        return true;
    }
    if (operacao == "email" && r.metodo == "POST") {
        // The one-line form: the whole body is one encoded value, decoded once and split at CR LF.
        const auto campos = CamposLinhaUnica(r.corpo);
        emails << campos;
        *resposta = (QStringLiteral("OK,Email enviado para ") + CampoFormulario(campos, QStringLiteral("EmailTomador")))
                        .toUtf8();
        return true;
    }
    // Unknown operations, or known ones with another method, are not answered.
    return false;
}

} // namespace brexa::fakes
