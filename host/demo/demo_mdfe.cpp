// The MDF-e entry of the document manager on the demo manifest: the clerk sends it, sees it
// authorised, closes it and previews its DAMDFE.
#include "DemoRoads.h"

#include "TF_eDoc.h"
#include "U_BREXA.h"

BREXA_DEMO_ROAD(mdfe, "MDF-e manager of the demo manifest")(brexa::demo::Contexto&) {
    // The ERP lists the manifests to manage under IN-list key 16.
    brexa::core::LimpaClausulaIn(16);
    brexa::core::InsereClausulaIn(16, 6501.0);
    brexa::edocs::TF_eDoc form;
    form.gerenciarMDFe();
    return 0;
}
