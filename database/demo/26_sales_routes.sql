-- R05 has left. R04 also sells KARYA's furniture to hotels.
insert into ARSalesRep (SalesRepID, Name_, SpvID) values ('R05', 'Bambang Wijaya', 'V01');
insert into ARSalesRepDtl (SalesRepID, Blocked) select SalesRepID, (SalesRepID = 'R05')::integer from ARSalesRep;

insert into ARSalesSubRoute (SubRouteID, Description, SalesRepID, EntityID) values
    ('JKT-S', 'South Jakarta',              'R01', 'NIAGA'),
    ('JKT-C', 'Central Jakarta',            'R02', 'NIAGA'),
    ('BDG',   'Bandung and Bekasi',         'R02', 'NIAGA'),
    ('SBY',   'Surabaya and Malang',        'R03', 'NIAGA'),
    ('BALI',  'Bali and export',            'R04', 'NIAGA'),
    ('TGR',   'Tangerang',                  'R05', 'NIAGA'),
    ('HOTEL', 'Hotels, direct from factory', 'R04', 'KARYA');

-- A calendar reads entity-year-days a week. Week 1 is the one with New Year's Day, and weeks start on Monday.
insert into ARSalesRepRouteCalendar (CalendarID, EntityID, SiteID, YearID, Description)
select format('%s-%s-%s', entity, YearID, days), entity, site, YearID, format('Routes %s, Monday to %s', YearID, last_day)
from QWYear, (values
    ('NIAGA', 'JKT', 5, 'Friday'), ('NIAGA', 'SBY', 6, 'Saturday'), ('KARYA', 'SBY', 5, 'Friday')
) c (entity, site, days, last_day)
where YearID >= 2026;

insert into ARSalesRepRouteCalendarDtl (CalendarID, DateID, WeekID)
select CalendarID, new_year + n, (n + extract(isodow from new_year)::integer - 1) / 7 + 1
from ARSalesRepRouteCalendar, make_date(YearID::integer, 1, 1) new_year, generate_series(0, 365) n
where extract(year from new_year + n) = YearID::integer
  and extract(isodow from new_year + n) <= right(CalendarID, 1)::integer
  and to_char(new_year + n, 'MM-DD') not in ('01-01', '05-01', '08-17', '12-25');
