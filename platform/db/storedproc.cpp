#include "storedproc.h"

#include "query.h"
#include "sqltext.h"

namespace brexa::db {

namespace {

FieldType typeOfOid(Oid oid) {
    switch (oid) {
    case 21:
        return FieldType::SmallInt;
    case 23:
        return FieldType::Integer;
    case 20:
        return FieldType::LargeInt;
    case 700:
    case 701:
        return FieldType::Float;
    case 1700:
        return FieldType::Decimal;
    case 790:
        return FieldType::Currency;
    case 16:
        return FieldType::Boolean;
    case 1082:
        return FieldType::Date;
    case 1114:
    case 1184:
        return FieldType::DateTime;
    case 1083:
    case 1266:
        return FieldType::Time;
    case 25:
        return FieldType::Memo;
    case 17:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

} // namespace

StoredProc::StoredProc(Database& db, const QString& name) : m_db(db), m_name(name.trimmed()) {}

Params& StoredProc::params() {
    if (!m_prepared) prepare();
    return m_params;
}

void StoredProc::prepare() {
    const QStringList parts = m_name.split(u'.');
    if (parts.isEmpty() || parts.size() > 3 || parts.contains(QString()))
        raiseDataSetError(QStringLiteral("Nome de procedimento inválido: '%1'").arg(m_name));
    const QString routine = parts.last().toLower();
    const QString schema = parts.size() >= 2 ? parts[parts.size() - 2].toLower() : QString();
    Query q(m_db);
    q.setSQL(QStringLiteral(
        "SELECT n.nspname AS schema_name, p.proname AS routine_name, CAST(p.prokind AS text) AS kind,"
        " array_to_string(coalesce(p.proargnames, CAST('{}' AS text[])), ',', '') AS arg_names,"
        " array_to_string(coalesce(CAST(p.proargmodes AS text[]), CAST('{}' AS text[])), ',') AS arg_modes,"
        " array_to_string(coalesce(p.proallargtypes, CAST(p.proargtypes AS oid[])), ',') AS arg_types,"
        " CAST(p.prorettype AS bigint) AS return_type"
        " FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace"
        " WHERE p.proname = :routine"
        " AND (CASE WHEN :schema_name = '-' THEN pg_catalog.pg_function_is_visible(p.oid)"
        " ELSE n.nspname = :schema_name END)"
        " ORDER BY p.oid"));
    q.paramByName("routine").setAsString(routine);
    q.paramByName("schema_name").setAsString(schema.isEmpty() ? QStringLiteral("-") : schema);
    q.open();
    if (q.isEmpty()) raiseDataSetError(QStringLiteral("Procedimento '%1' não encontrado").arg(m_name));
    if (q.recordCount() > 1)
        raiseDataSetError(
            QStringLiteral("O procedimento '%1' tem mais de uma versão no servidor").arg(m_name));
    m_qualified = quoteIdentifier(q.fieldByName("schema_name").asString()) + u'.' +
                  quoteIdentifier(q.fieldByName("routine_name").asString());
    m_procedure = q.fieldByName("kind").asString() == QLatin1String("p");
    const QStringList names = q.fieldByName("arg_names").asString().split(u',');
    const QStringList types = q.fieldByName("arg_types").asString().split(u',', Qt::SkipEmptyParts);
    const QStringList modes = q.fieldByName("arg_modes").asString().split(u',', Qt::SkipEmptyParts);
    m_params.clear();
    for (int i = 0; i < types.size(); ++i) {
        const QString mode = i < modes.size() ? modes[i] : QStringLiteral("i");
        ParamDirection d = ParamDirection::Input;
        if (mode == QLatin1String("o") || mode == QLatin1String("t"))
            d = ParamDirection::Output;
        else if (mode == QLatin1String("b"))
            d = ParamDirection::InputOutput;
        const QString n =
            i < names.size() && !names[i].isEmpty() ? names[i] : QStringLiteral("ARG%1").arg(i + 1);
        m_params.add(n, typeOfOid(types[i].toUInt()), d);
    }
    const bool hasOut = std::any_of(modes.begin(), modes.end(), [](const QString& m) {
        return m == QLatin1String("o") || m == QLatin1String("b") || m == QLatin1String("t");
    });
    const Oid ret = Oid(q.fieldByName("return_type").asInteger());
    if (!m_procedure && !hasOut && ret != 2278 /* void */)
        m_params.add(QStringLiteral("Result"), typeOfOid(ret), ParamDirection::Result);
    m_prepared = true;
}

void StoredProc::execProc() {
    Params& ps = params();
    Query q(m_db);
    QStringList args;
    std::vector<std::pair<QString, Param*>> bound;
    for (int i = 0; i < ps.count(); ++i) {
        Param& p = ps[i];
        if (p.direction() == ParamDirection::Result) continue;
        if (p.direction() == ParamDirection::Output) {
            // A procedure takes its OUT arguments as NULL placeholders; a function leaves them out.
            if (m_procedure) args << QStringLiteral("NULL");
            continue;
        }
        const QString pname = QStringLiteral("P%1").arg(i + 1);
        args << u':' + pname;
        bound.emplace_back(pname, &p);
    }
    bool returns = false;
    for (int i = 0; i < ps.count(); ++i)
        returns = returns || ps[i].direction() != ParamDirection::Input;
    const QString call = m_qualified + u'(' + args.join(QStringLiteral(", ")) + u')';
    q.setSQL(m_procedure ? QStringLiteral("CALL ") + call : QStringLiteral("SELECT * FROM ") + call);
    for (auto& [pname, p] : bound) {
        Param& qp = q.paramByName(pname);
        qp.setDataType(p->dataType());
        qp.setValue(p->value());
    }
    if (m_procedure && !returns) {
        q.execSQL();
        return;
    }
    q.open();
    for (int i = 0; i < ps.count(); ++i) {
        Param& p = ps[i];
        if (p.direction() == ParamDirection::Input) continue;
        const Field* f = p.direction() == ParamDirection::Result ? (q.fieldCount() ? &q.field(0) : nullptr)
                                                                 : q.findField(p.name());
        p.setValue(f && !q.isEmpty() ? f->value() : QVariant());
    }
}

} // namespace brexa::db
