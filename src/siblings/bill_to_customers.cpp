/*
 * Lets the user pick a bill-to customer from the rows of ARC4, ordered by customer ID or by name.
 */
#include "resources/windows/siblings/bill_to_customers.h"

#include "stkbas/siblings/stkplan.h"

namespace stkbas {

void SELECTBILLTOCUSTOMER2()
{
    ListProcedure<BillToCustomerSelector> list{"SelectBillToCustomer2"};
    list.rows(list.window().LIST, ARC4).sortChoices({{"Customer ID", ARC4->CustID}, {"Name", ARC4->CustName}});
    list.run();
}

} // namespace stkbas
