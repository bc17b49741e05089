call QW_RegisterReport('5010056', 'daily_news');
