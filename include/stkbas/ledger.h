#pragma once

#include <string>

/// What posting reads: G/L groups with their accounts, taxes, entities, periods and shipping costs.
namespace stkbas {

void TINGLGROUP();
void FTINGLGROUP();
// The accounts of the group in the INGLGROUP buffer.
void TINGLGROUPDTL();
void FINGLGROUPDTL2();

// These offer the accounts of the entity in the INGLGROUPDTL buffer.
void SELECTGLCOANEW(int variances);
void SELECTGLCOANEW2();
void SELECTGLCOANEW6();
void SELECTGLCOANEW7();
void SELECTGLCOANEW8();
void SELECTGLCOANEW9();
void SELECTGLCOA_INVACC();

void TQWTAXTYPE();
void FTQWTAXTYPE();
void FTQWTAXTYPE2();
void CHOOSE_TAX_FORM();
// The accounts of the tax type in the QWTAXTYPE buffer.
void TQWTAXTYPEDTL();
void FQWTAXTYPEDTL();
void SELECTGLCOA_ENT_TAXACC(const std::string& entity);
void SELECTGLCOA2_ENT_TAXACC(const std::string& entity);

void TINTAXGROUP();
void FTINTAXGROUP();
/// A new detail belongs to the group in the INTAXGROUP buffer.
void FTINTAXDETAIL();
void TINTAXDETAIL();
void T_INTAXREPORTS();

void TQWENTITY();
void FTQWENTITY();
void TQWPERIODE();
void CCPRIORITY();

void TINSHIPPINGCOST();
void FTINSHIPPINGCOST();
void SELECTQWTRTYPE_SHIPCOST(const std::string& entity);
void SELECTINGLGROUP_SHIPCOST();
void SELECT_CONTRAACCLIST_ENTITY(int account);

} // namespace stkbas
