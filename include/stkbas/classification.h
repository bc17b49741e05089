#pragma once

#include <string>

/// How items are classified: four hierarchies of five segment levels each, and four attributes.
namespace stkbas {

/// Edits the captions of the hierarchies and levels, whatever the request.
void FINTABLENAMES();
/// Whether a level ("Group1" to "Model5") or a whole hierarchy ("Group0" to "Model0") must keep its caption: 1, after
/// a message, when it holds rows or cannot be counted, and otherwise 0.
int CHECKITEMGROUP(const std::string& level);

// The lists of the masters and attributes. As a lookup each lowers LookupRangeRequested, and if that was raised offers
// only the current entity's range of IDs.
void TINITEMGROUP();
void TINITEMCATEGORY();
void TINITEMBRAND();
void TINITEMMODEL();
void ITEMSIZE();
void ITEMCOLOR();
void ITEMMATERIAL();
void ITEMMOTIF();

// Their forms.
void FINITEMGROUP();
void FINITEMCATEGORY();
void FINITEMBRAND();
void FINITEMMODEL();
void FINITEMSIZE();
void FINITEMCOLOR();
void FINITEMMATERIAL();
void FINITEMMOTIF();

// The lists of the levels' codes.
void TINITEMGROUP1();
void TINITEMGROUP2();
void TINITEMGROUP3();
void TINITEMGROUP4();
void TINITEMGROUP5();
void TINITEMCATEGORY1();
void TINITEMCATEGORY2();
void TINITEMCATEGORY3();
void TINITEMCATEGORY4();
void TINITEMCATEGORY5();
void TINITEMBRAND1();
void TINITEMBRAND2();
void TINITEMBRAND3();
void TINITEMBRAND4();
void TINITEMBRAND5();
void TINITEMMODEL1();
void TINITEMMODEL2();
void TINITEMMODEL3();
void TINITEMMODEL4();
void TINITEMMODEL5();

// Their forms. A new code gets the cost-centre dimension; the level's caption is not shown.
void FINITEMGROUP1(const std::string& caption, int dimension);
void FINITEMGROUP2(const std::string& caption, int dimension);
void FINITEMGROUP3(const std::string& caption, int dimension);
void FINITEMGROUP4(const std::string& caption, int dimension);
void FINITEMGROUP5(const std::string& caption, int dimension);
void FINITEMCATEGORY1(const std::string& caption, int dimension);
void FINITEMCATEGORY2(const std::string& caption, int dimension);
void FINITEMCATEGORY3(const std::string& caption, int dimension);
void FINITEMCATEGORY4(const std::string& caption, int dimension);
void FINITEMCATEGORY5(const std::string& caption, int dimension);
void FINITEMBRAND1(const std::string& caption, int dimension);
void FINITEMBRAND2(const std::string& caption, int dimension);
void FINITEMBRAND3(const std::string& caption, int dimension);
void FINITEMBRAND4(const std::string& caption, int dimension);
void FINITEMBRAND5(const std::string& caption, int dimension);
void FINITEMMODEL1(const std::string& caption, int dimension);
void FINITEMMODEL2(const std::string& caption, int dimension);
void FINITEMMODEL3(const std::string& caption, int dimension);
void FINITEMMODEL4(const std::string& caption, int dimension);
void FINITEMMODEL5(const std::string& caption, int dimension);

// Plain selectors, which neither edit nor ask for rights.
void SELECTINITEMGROUP1();
void SELECTINITEMGROUP2();
void SELECTINITEMGROUP3();
void SELECTINITEMGROUP4();
void SELECTINITEMGROUP5();
void SELECTGLCOSTCENTER();

} // namespace stkbas
