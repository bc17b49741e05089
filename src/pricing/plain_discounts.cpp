#include "resources/windows/pricing/plain_discounts.h"

#include "records/price_masters.h"
#include "stkbas/pricing.h"

namespace stkbas {

void FTINPRICEDISCOUNT()
{
    FormProcedure<PriceDiscountForm> form{"fTINPriceDiscount", INP};
    form.primes([] { INP->PriceID = INP2->PriceID; });
    form.run();
}

void FTINCASCADEDISC()
{
    FormProcedure<CascadeDiscountForm>{"fTINCascadeDisc", INC}.run();
}

} // namespace stkbas
