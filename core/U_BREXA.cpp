#include "U_BREXA.h"

#include "DataModule_Library.h"

#include "db/format.h"
#include "db/sqltext.h"
#include "dialogs/Guard.h"
#include "dialogs/Messages.h"
#include "widgets/datasetmodel.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

namespace brexa::core {

QString NomeFormAtual;
bool AuditoriaAtiva = false;
bool FormCriado = false;

namespace {

db::Database& dataBase() {
    if (db::Database* d = db::Database::find(QStringLiteral("Data_Base"))) return *d;
    throw db::DatabaseError(QStringLiteral("O banco de dados 'Data_Base' não existe"));
}

// A configuration column is read back by its name, so it must be one: a plain identifier.
QString nomeDeColuna(const QString& coluna) {
    static const QRegularExpression nome(QStringLiteral(R"(\A\s*[A-Za-z_][A-Za-z0-9_$]*\s*\z)"));
    if (!nome.match(coluna).hasMatch())
        throw db::DatabaseError(QStringLiteral("Nome inválido na consulta: %1").arg(coluna));
    return coluna.trimmed();
}

// The lookup statement. Table, column, key column and condition are the module's own SQL, passed
// as literals of its source, and go in as written (see U_BREXA.h); only the key value comes from
// outside, and it is bound.
std::unique_ptr<db::Query> buscaAberta(const QString& tabela, const QString& campo, const QString& campoChave,
                                       const QString& condicao, const QVariant& valor, bool tipado) {
    auto q = std::make_unique<db::Query>(QStringLiteral("Data_Base"));
    q->sql().append(QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1"));
    if (!condicao.isEmpty()) q->sql().append(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    db::Param& p = q->paramByName(QStringLiteral("1"));
    if (tipado)
        p.setValue(valor);
    else if (valor.isNull())
        p.setNull();
    else
        p.setAsString(valor.toString());
    q->open();
    return q;
}

QVariant primeiroValor(db::Query& q, const QString& coluna = {}) {
    if (q.eof()) return {};
    const db::Field& f = coluna.isEmpty() ? q.field(0) : q.fieldByName(coluna);
    return f.value();
}

} // namespace

// --- Lookups and server values -------------------------------------------------------------

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& valor) {
    auto q = buscaAberta(tabela, campo, campoChave, condicao, valor, false);
    return primeiroValor(*q);
}

std::unique_ptr<db::Params> BuscaCampoTipado(const QString& tabela, const QString& campo,
                                             const QString& campoChave, const QString& condicao,
                                             const QVariant& valor) {
    auto q = buscaAberta(tabela, campo, campoChave, condicao, valor, true);
    if (q->eof()) return nullptr;
    auto lista = std::make_unique<db::Params>();
    for (int i = 0; i < q->fieldCount(); ++i) {
        const db::Field& f = q->field(i);
        db::Param& p = lista->add(f.fieldName(), f.dataType(), db::ParamDirection::InputOutput);
        p.setValue(f.isNull() ? QString() : f.asString());
    }
    return lista;
}

QVariant LeConfiguracao(const QString& coluna) {
    db::Query q(dataBase());
    const QString nome = nomeDeColuna(coluna);
    q.setSQL(QStringLiteral("SELECT ") + nome + QStringLiteral(" FROM BREXA.CONFIG_BREXA"));
    q.open();
    return primeiroValor(q, nome);
}

qint64 ProximoSequencial(const QString& sequencia) {
    const QString nome = sequencia.trimmed();
    const auto naoExiste = [&] {
        return db::DatabaseError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    };
    // An empty name would bind as null and nextval(null) answers null: never a new key.
    if (nome.isEmpty()) throw naoExiste();
    db::Query q(dataBase());
    // The name is bound, never spliced: the server resolves it as a relation name.
    q.setSQL(
        QStringLiteral("SELECT nextval(CAST(CAST(:SEQUENCIA AS text) AS regclass)) SEQUENCIAL FROM DUAL"));
    q.paramByName(QStringLiteral("SEQUENCIA")).setAsString(nome);
    try {
        q.open();
    } catch (const db::DatabaseError& e) {
        // Only a name that resolves to no sequence is "does not exist": a missing relation or
        // schema, a name that is not one, a relation that is not a sequence, or one the session
        // may not use. Anything else is a real failure and goes on as it is.
        static const QStringList estadosDoNome{QStringLiteral("42P01"), QStringLiteral("3F000"),
                                               QStringLiteral("42602"), QStringLiteral("42601"),
                                               QStringLiteral("42809"), QStringLiteral("42501")};
        if (estadosDoNome.contains(e.sqlState())) throw naoExiste();
        throw;
    }
    if (q.eof() || q.fieldByName(QStringLiteral("SEQUENCIAL")).isNull()) throw naoExiste();
    return q.fieldByName(QStringLiteral("SEQUENCIAL")).asInteger();
}

QDateTime DataHoraServidor() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("SELECT BREXA.SYSDATE() \"Data\" FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

QString UsuarioBanco() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select upper(session_user) \"USER\" from dual"));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

int CodigoUsuarioBanco() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral(
        "select CAST(oid AS integer) \"CODIGO_USER\" from pg_roles where rolname = session_user"));
    q.open();
    return int(q.fieldByName(QStringLiteral("CODIGO_USER")).asInteger());
}

QVariant EmpresaAtual() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select PKG_BREXA.GET_EMPRESA() EMPRESA from dual"));
    q.open();
    if (q.eof()) return {};
    return int(q.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QString NomeInstalacao() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select UPPER(min(name)) NAME from BREXA.parameters"));
    q.open();
    return q.eof() ? QString() : q.fieldByName(QStringLiteral("NAME")).asString();
}

QString NomeEmpresa(double codigo) {
    if (codigo <= 0) return QStringLiteral("<Todas>");
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select RAZAO_SOCIAL NOME from BREXA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q.open();
    return q.eof() ? QString() : q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QString RamoAtividadeEmpresa(double codigo) {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral(
        "SELECT RAMO_ATIVIDADE FROM BREXA_FIS.EMPRESA  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo);
    q.open();
    return q.eof() ? QString() : q.fieldByName(QStringLiteral("RAMO_ATIVIDADE")).asString();
}

QImage LogotipoEmpresa() {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral(
        "SELECT LOGOTIPO FROM BREXA_FIS.EMPRESA WHERE CODIGO_EMPRESA = PKG_BREXA.GET_EMPRESA()"));
    q.open();
    // A company without a logo is the one case a report goes on from: no row, no picture, or
    // bytes that are not a picture all give the null image.
    if (q.eof() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull()) return {};
    return QImage::fromData(q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes());
}

int EntidadeAtiva(double idEntidade) {
    db::Query q(dataBase());
    q.sql() << QStringLiteral(" select ativa ") << QStringLiteral("   from brexa_ven.entidade ")
            << QStringLiteral("  where id_entidade = :id_entidade ");
    q.paramByName(QStringLiteral("id_entidade")).setAsFloat(idEntidade);
    q.open();
    return q.eof() ? 0 : int(q.fieldByName(QStringLiteral("ativa")).asInteger());
}

QString TraduzMensagemErro(const QString& mensagem) {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("select pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"));
    q.paramByName(QStringLiteral("mensagem")).setAsString(mensagem);
    q.open();
    const QString texto = q.eof() ? QString() : q.fieldByName(QStringLiteral("mensagem")).asString();
    return texto.trimmed().isEmpty() ? mensagem : texto;
}

bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso) {
    db::Query q(dataBase());
    q.sql() << QStringLiteral("select 1") << QStringLiteral("  from brexa_mat.integracao_api api")
            << QStringLiteral(
                   "  join brexa_mat.integracao_recurso rec on rec.id_integracao_api = api.id_integracao_api")
            << QStringLiteral(" where upper(rec.nome_recurso) = upper(:NomeRecurso)")
            << QStringLiteral("   and upper(api.nome) like '%' || upper(:nomeApi) || '%'")
            << QStringLiteral("   and api.url is not null");
    q.paramByName(QStringLiteral("NomeRecurso")).setAsString(nomeRecurso);
    q.paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
    q.open();
    return !q.eof();
}

db::Query& AbreConsulta(std::unique_ptr<db::Query>& consulta, const QString& sql) {
    consulta = std::make_unique<db::Query>(QStringLiteral("data_base"));
    consulta->setSQL(sql);
    consulta->open();
    return *consulta;
}

// --- Checks that stop the caller -----------------------------------------------------------

void VerificaPermissaoManifestarCTe() {
    db::Query q(dataBase());
    q.sql() << QStringLiteral("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar")
            << QStringLiteral("  from brexa_rh.funcionario")
            << QStringLiteral(" where username = TRIM(upper(session_user)) ");
    q.open();
    // No staff row reads as no permission.
    const qint64 permite = q.eof() ? 0 : q.fieldByName(QStringLiteral("cte_permitir_faturar")).asInteger();
    if (permite == 0) {
        MessageDlg(QStringLiteral(
                       "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                       "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                   MsgDlgType::Warning, MsgDlgBtn::OK);
        throw brexa::Abort();
    }
}

bool VerificaHomologacaoBoleto(const QString& conta, double idEspecieCobranca,
                               double sequencialContaCorrente) {
    db::Query q(dataBase());
    q.sql() << QStringLiteral("select hb.versao_patch                                       ")
            << QStringLiteral(",  nvl(hb.homologado,'0')homologado                          ")
            << QStringLiteral(",  hb.chave_boleto                                           ")
            << QStringLiteral("  from brexa_fin.homologacao_boleto hb                       ")
            << QStringLiteral(" where hb.id_especie_cobranca       = :id_especie_cobranca   ")
            << QStringLiteral("   and hb.sequencial_conta_corrente = :sequencial_conta_corrente ");
    q.paramByName(QStringLiteral("id_especie_cobranca")).setAsFloat(idEspecieCobranca);
    q.paramByName(QStringLiteral("sequencial_conta_corrente")).setAsFloat(sequencialContaCorrente);
    q.open();
    // A row means the account is homologated or under homologation; both may issue slips (the
    // slip engine's own check tells the two apart).
    if (!q.eof()) return true;
    QString texto =
        QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
        QStringLiteral(", espécie de cobrança ") +
        QStringLiteral("%1").arg(qRound64(idEspecieCobranca), 5, 10, QLatin1Char('0')) +
        QStringLiteral(" #VERSAO_SISTEMA") +
        QStringLiteral(" e não será possível a emissão do boleto, por favor, contacte o administrador "
                       "do sistema!");
    texto.replace(QStringLiteral("#VERSAO_SISTEMA"), QString());
    MessageBox(texto, QStringLiteral(".:: Advertência ::."), MB_ICONWARNING | MB_OK);
    return false;
}

bool TemPermissao(const QString& acao, const QString& formulario) {
    // The right is the database's to give: a helper that always said yes would grant it to all.
    db::Query q(dataBase());
    q.setSQL(
        QStringLiteral("select nvl(pkg_brexa.tem_permissao(:acao, :formulario), 0) PERMITIDO from dual"));
    q.paramByName(QStringLiteral("acao")).setAsString(acao);
    q.paramByName(QStringLiteral("formulario")).setAsString(formulario);
    q.open();
    return !q.eof() && q.fieldByName(QStringLiteral("PERMITIDO")).asInteger() == 1;
}

// --- IN-list, audit and record state -------------------------------------------------------

void LimpaClausulaIn(int chave) {
    db::Query q(dataBase());
    q.setSQL(QStringLiteral("DELETE FROM BREXA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSQL();
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    enum class Coluna { Numero, Data, Caracter } coluna;
    // A field's value of a numeric column is an exact number, of a timestamp a wall clock.
    const bool exato = valor.metaType() == QMetaType::fromType<db::Decimal>();
    const bool relogio = valor.metaType() == QMetaType::fromType<db::WallClock>();
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        coluna = Coluna::Numero;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = Coluna::Data;
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
        coluna = Coluna::Caracter;
        break;
    default:
        if (!exato && !relogio) throw db::DatabaseError(QStringLiteral("Tipo de dado inválido!"));
        coluna = exato ? Coluna::Numero : Coluna::Data;
        break;
    }
    db::Query q(dataBase());
    const QString colunaSql = coluna == Coluna::Numero ? QStringLiteral("NUMERO ) ")
                              : coluna == Coluna::Data ? QStringLiteral("DATA )")
                                                       : QStringLiteral("CARACTER ) ");
    q.setSQL(QStringLiteral("INSERT INTO BREXA.CLAUSULA_IN ( CHAVE , ") + colunaSql +
             QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    db::Param& dados = q.paramByName(QStringLiteral("DADOS"));
    // Values go in their own type, so the server needs no national-language conversion; a date
    // keeps its day, as the short date text did.
    switch (coluna) {
    case Coluna::Numero:
        if (exato)
            dados.setAsDecimal(valor.value<db::Decimal>());
        else
            dados.setAsFloat(valor.toDouble());
        break;
    case Coluna::Data:
        dados.setAsDate(db::wallClockOf(valor).date());
        break;
    case Coluna::Caracter:
        dados.setAsString(valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray())
                                                                  : valor.toString());
        break;
    }
    q.execSQL();
}

void GravaLogAuditoria(QString& observacao, const QString& acao, const QString& formulario) {
    const QVariant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    const double valor = ativa.toDouble(&numero);
    if (ativa.isNull() || !numero || valor != 0) return;
    if (UsuarioBanco() == QLatin1String("BREXA") || !AuditoriaAtiva) return;
    db::Query q(dataBase());
    q.sql() << QStringLiteral("insert into BREXA.LOG_BREXA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)")
            << QStringLiteral("  values (upper(session_user), brexa.sysdate(), :form, :action, :log )");
    q.paramByName(QStringLiteral("form")).setAsString(formulario);
    q.paramByName(QStringLiteral("action")).setAsString(acao);
    q.paramByName(QStringLiteral("log")).setAsString(observacao);
    try {
        // No commit: the row goes with the caller's transaction (or commits by itself outside
        // one). Inside a transaction the layer's savepoint undoes a failed insert alone.
        q.execSQL();
    } catch (const db::DatabaseError& e) {
        // The log never stops the clerk's action over the row itself: a value the log cannot
        // hold (22), a constraint (23), a trigger that refuses it (P0), a lock or conflict (40,
        // 55) or no right to write the log (42501). A statement the server cannot run, a lost
        // connection or the layer's own errors are faults and reach the caller.
        const QString estado = e.sqlState();
        static const QStringList classesDaLinha{QStringLiteral("22"), QStringLiteral("23"),
                                                QStringLiteral("P0"), QStringLiteral("40"),
                                                QStringLiteral("55")};
        if (!classesDaLinha.contains(estado.left(2)) && estado != QLatin1String("42501")) throw;
    }
}

bool RegistroAlterado(const db::DataSet* consulta) {
    if (!consulta || !consulta->active() || consulta->isEmpty()) return false;
    const auto estado = consulta->state();
    for (int i = 0; i < consulta->fieldCount(); ++i) {
        const db::Field& f = consulta->field(i);
        if (f.isBlob()) {
            if (f.isModified()) return true;
            continue;
        }
        if (f.kind() != db::FieldKind::Data) continue;
        if (estado == db::DataSet::State::Edit) {
            const QVariant novo = f.value();
            const QVariant antigo = f.oldValue();
            if (novo.isNull() || antigo.isNull()) {
                if (novo.isNull() != antigo.isNull()) return true;
            } else if (novo != antigo) {
                return true;
            }
        } else if (estado == db::DataSet::State::Insert) {
            if (!f.isNull()) return true;
        }
    }
    return false;
}

void HabilitaDiferimento(const QString& codigoSituacao, QWidget* campo, db::Field* campoDados,
                         int diferimento) {
    if (diferimento == -1 && !codigoSituacao.isEmpty()) {
        const QVariant v =
            BuscaCampo(QStringLiteral("Brexa_fis.Situacao_Tributaria"), QStringLiteral("diferimento"),
                       QStringLiteral("codigo_situacao_tributaria"), QString(), codigoSituacao);
        bool ok = false;
        diferimento = v.toInt(&ok);
        if (v.isNull() || !ok)
            throw db::DatabaseError(QStringLiteral("Não foi possível converter o valor nulo para inteiro"));
    }
    if (!campo) return;
    QPalette paleta = campo->palette();
    if (diferimento == 1) {
        campo->setEnabled(true);
        paleta.setColor(QPalette::Base, Qt::white);
    } else {
        campo->setEnabled(false);
        if (campoDados) campoDados->setValue(0);
        paleta.setColor(QPalette::Base, CorSomenteLeitura());
    }
    campo->setPalette(paleta);
}

// --- SQL text ------------------------------------------------------------------------------

void SubstituiTextoSQL(db::Query& consulta, const QString& antigo, const QString& novo) {
    QStringList linhas = consulta.sql().lines();
    for (QString& l : linhas)
        l = SubstituiTexto(l, antigo, novo);
    consulta.sql().setLines(linhas);
}

QString AlternaSecoesTexto(const QString& sql, const QStringList& secoes, bool ativar) {
    QString texto = sql;
    for (const QString& nome : secoes) {
        const QString desligadoIni = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString desligadoFim = nome + QStringLiteral("(R)*/");
        const QString ligadoIni = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString ligadoFim = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString& ini = ativar ? desligadoIni : ligadoIni;
        const QString& fim = ativar ? desligadoFim : ligadoFim;
        const QString& novoIni = ativar ? ligadoIni : desligadoIni;
        const QString& novoFim = ativar ? ligadoFim : desligadoFim;
        for (;;) {
            const qsizetype p1 = texto.indexOf(ini);
            if (p1 < 0) break;
            // The end marker is sought after the start marker, so a stray end marker earlier in
            // the text cannot make an empty block that is never consumed.
            const qsizetype p2 = texto.indexOf(fim, p1 + ini.size());
            if (p2 < 0) break;
            const qsizetype fimBloco = p2 + fim.size();
            QString bloco = texto.mid(p1, fimBloco - p1);
            bloco.replace(ini, novoIni);
            bloco.replace(fim, novoFim);
            if (ativar)
                bloco.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                bloco.replace(QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(p1) + bloco + texto.mid(fimBloco);
        }
    }
    return texto;
}

void AlternaSecoesSQL(db::Query& consulta, const QStringList& secoes, bool ativar) {
    consulta.sql().setText(AlternaSecoesTexto(consulta.sql().text(), secoes, ativar));
}

// --- Transactions on a private connection --------------------------------------------------

std::unique_ptr<db::Database> CriaConexaoPrivada(const QString& nome) {
    const db::Database& principal = dataBase();
    auto conexao = std::make_unique<db::Database>(nome);
    conexao->setParams(principal.params());
    conexao->setAfterConnect(PreparaSessaoERP);
    conexao->open();
    return conexao;
}

void IniciaTransacao(db::Database& conexao, const OpcoesTransacao& opcoes) {
    const char* nivel = nullptr;
    switch (opcoes.isolamento) {
    case 1:
        nivel = "READ UNCOMMITTED";
        break;
    case 2:
        nivel = "READ COMMITTED";
        break;
    case 3:
    case 4:
        nivel = "REPEATABLE READ";
        break;
    case 5:
        nivel = "SERIALIZABLE";
        break;
    default:
        break; // unspecified: the connection keeps what it has
    }
    // The level belongs to the connection, as the component's property did, and is set before
    // the transaction starts (statements inside one run under a savepoint).
    if (nivel)
        conexao.execute(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL ") +
                        QLatin1String(nivel));
    conexao.startTransaction();
}

void ConfirmaTransacao(db::Database& conexao) {
    conexao.commit();
}

void DesfazTransacao(db::Database& conexao, const OpcoesTransacao&) {
    conexao.rollback();
}

// --- Controls ------------------------------------------------------------------------------

QColor CorSomenteLeitura() {
    return QColor(0xF0, 0xF0, 0xF0);
}

namespace {

QList<QWidget*> filhos(QWidget* w) {
    return w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

bool temReadOnly(const QWidget* w) {
    return w->metaObject()->indexOfProperty("readOnly") >= 0;
}

bool ehMemo(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Controls the walkers act on; everything else is a container to walk into. Compound controls
// (spin boxes, combos, views) have children of their own that are not the screen's.
bool ehControle(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || ehMemo(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractItemView*>(w);
}

bool ehEdicao(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || ehMemo(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           (qobject_cast<const QComboBox*>(w) && temReadOnly(w));
}

void pinta(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

void HabilitaComponentes(QWidget* container, bool habilita) {
    if (!container) return;
    for (QWidget* filho : filhos(container)) {
        if (!ehControle(filho)) {
            if (!filhos(filho).isEmpty()) HabilitaComponentes(filho, habilita);
            continue;
        }
        if (qobject_cast<QLineEdit*>(filho))
            filho->setProperty("readOnly", !habilita);
        else
            filho->setEnabled(habilita);
    }
}

void HabilitaEdicaoComponentes(QWidget* container, int habilita) {
    if (!container) return;
    for (QWidget* filho : filhos(container)) {
        if (!ehControle(filho)) {
            // Any container is entered, also one holding a single control: a lone edit in a
            // panel or the only page of a tab widget must follow the rest of the screen.
            if (!filhos(filho).isEmpty()) HabilitaEdicaoComponentes(filho, habilita);
            continue;
        }
        if (ehEdicao(filho))
            HabilitaEdicaoControle(filho, habilita == 1);
        else if (!qobject_cast<QAbstractItemView*>(filho)) // a grid stays as it is: it can still be read
            filho->setEnabled(habilita == 1);
    }
}

void HabilitaEdicaoControle(QWidget* controle, bool habilita) {
    if (!controle || !ehEdicao(controle)) return;
    const bool memo = ehMemo(controle);
    if (habilita) {
        controle->setEnabled(true);
        controle->setProperty("readOnly", false);
        controle->setFocusPolicy(Qt::StrongFocus);
        pinta(controle, Qt::white);
    } else {
        controle->setProperty("readOnly", true);
        // Out of the tab order, but a click still reaches it so its text can be selected and
        // copied; memos stay reachable with Tab so their text can be scrolled and read.
        controle->setFocusPolicy(memo ? Qt::StrongFocus : Qt::ClickFocus);
        pinta(controle, CorSomenteLeitura());
    }
}

void HabilitaEdicaoCampo(QWidget* controle, bool habilita) {
    HabilitaEdicaoControle(controle, habilita);
}

void FocaControle(QWidget* campo) {
    if (!campo) return;
    QList<QWidget*> caminho;
    for (QWidget* w = campo; w && !w->isWindow(); w = w->parentWidget())
        caminho.prepend(w);
    for (QWidget* w : caminho) {
        auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (pilha) {
            if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                abas->setCurrentWidget(w);
            else
                pilha->setCurrentWidget(w);
        }
    }
    // Only the control takes the focus: focusing a page or panel on the way would be leaving the
    // control, and run its exit check again.
    if (campo->focusPolicy() != Qt::NoFocus && campo->isEnabled()) campo->setFocus();
}

namespace {

// The rows and columns given, in that order: header captions, then the cells in their own types.
// A dataset's grid gives each value in its type and each number column's display format; any
// other model gives the values it edits.
Planilha planilhaDe(const QAbstractItemModel& grid, const QList<int>& linhas, const QList<int>& colunas) {
    using widgets::DataSetModel;
    const bool doDataSet = grid.roleNames().contains(DataSetModel::CellValueRole);
    const int papel = doDataSet ? int(DataSetModel::CellValueRole) : int(Qt::EditRole);
    Planilha planilha;
    for (const int c : colunas) {
        planilha.cabecalho << grid.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Any row tells the column's format.
        planilha.formatos
            << (doDataSet && grid.rowCount() > 0
                    ? db::spreadsheetNumberFormat(
                          grid.data(grid.index(0, c), DataSetModel::NumberFormatRole).toString())
                    : QString());
    }
    for (const int r : linhas) {
        QVariantList linha;
        for (const int c : colunas)
            linha << grid.data(grid.index(r, c), papel);
        planilha.linhas << linha;
    }
    return planilha;
}

QList<int> todas(int quantas) {
    QList<int> indices;
    for (int i = 0; i < quantas; ++i)
        indices << i;
    return indices;
}

} // namespace

void ExportaGridExcel(const QAbstractItemModel& grid) {
    brexa::ExportaGridExcel(planilhaDe(grid, todas(grid.rowCount()), todas(grid.columnCount())));
}

void ExportaGridExcel(const QTableView& grid) {
    const QAbstractItemModel* modelo = grid.model();
    if (!modelo) return;
    // What the clerk sees: the columns in the order the header shows them, hidden ones left out,
    // and the rows that are not hidden.
    const QHeaderView* cabecalho = grid.horizontalHeader();
    QList<int> colunas;
    for (int visual = 0; visual < cabecalho->count(); ++visual) {
        const int logica = cabecalho->logicalIndex(visual);
        if (logica >= 0 && !grid.isColumnHidden(logica)) colunas << logica;
    }
    QList<int> linhas;
    for (int r = 0; r < modelo->rowCount(); ++r)
        if (!grid.isRowHidden(r)) linhas << r;
    brexa::ExportaGridExcel(planilhaDe(*modelo, linhas, colunas));
}

void ExecutaGravando(db::Database& d, const QString& sql, const std::function<void(db::Query&)>& binds) {
    const bool propria = !d.inTransaction();
    try {
        if (propria) d.startTransaction();
        db::Query q(d);
        q.setSQL(sql);
        binds(q);
        q.execSQL();
        if (propria) d.commit();
    } catch (...) {
        if (propria && d.inTransaction()) d.rollback();
        throw;
    }
}

} // namespace brexa::core
