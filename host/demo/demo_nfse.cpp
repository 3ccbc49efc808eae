// The NFS-e road of the document manager on the demo's service company: its invoices in typing
// go into the IN-list and the manager opens on its NFS-e sheet, as the ERP's billing program does.
#include "DemoRoads.h"

#include "TF_eDoc.h"
#include "U_BREXA.h"
#include "db/database.h"
#include "db/field.h"
#include "db/query.h"

BREXA_DEMO_ROAD(nfse, "NFS-e sheet of the document manager on the demo service invoices")(brexa::demo::Contexto& c) {
    constexpr qint64 kChave = 37;
    brexa::core::LimpaClausulaIn(kChave);
    brexa::db::Query q(c.db);
    q.setSQL(QStringLiteral("SELECT n.id_nota_fiscal FROM brexa_nfe.nota_fiscal n\n"
                            "  JOIN brexa_fis.empresa e ON e.codigo_empresa = n.codigo_empresa\n"
                            " WHERE e.cidade = 'BIRIGUI' AND n.especie = 'NFSE' ORDER BY n.numero_documento"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        brexa::core::InsereClausulaIn(kChave, q.field(0).asFloat());
    brexa::edocs::TF_eDoc gerenciador;
    gerenciador.gerenciarNFSe(kChave);
    return 0;
}
