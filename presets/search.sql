-- The eight preset styles of the search box. The build turns this file into
-- search.db. Pictures are self-contained SVG images (data: addresses), so a
-- style shows its look in the preview with no network, and the copied code
-- carries its pictures. Every preset switches the border off (width 0), so
-- the pictures draw the outline themselves.
CREATE TABLE search (
  mstyle      TEXT NOT NULL,  -- key of the style
  mleft       TEXT,           -- background image of the text input, or none
  mright      TEXT,           -- background image of the submit button, or none
  mleftwidth  INTEGER,        -- width of the text input, pixels
  mrightwidth INTEGER,        -- width of the submit button, pixels
  mheight     INTEGER,        -- height of the search box, pixels
  mzi         TEXT,           -- caption of the submit button
  mzuo        INTEGER         -- left indent of the text, pixels
);

-- 红色-火爆
INSERT INTO search VALUES ('hong',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMjAiIGhlaWdodD0iMzQiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iI2ZmN2E1YyIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMjE5IiBoZWlnaHQ9IjMyIiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjZTQzOTNjIiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI3MCIgaGVpZ2h0PSIzNCI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjZmY3YTVjIi8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjZTQzOTNjIi8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNzAiIGhlaWdodD0iMzQiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  220, 70, 34, '搜索', 10);
-- 橙色-温馨
INSERT INTO search VALUES ('cheng',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMTAiIGhlaWdodD0iMzIiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iI2ZmYjM2YiIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMjA5IiBoZWlnaHQ9IjMwIiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjZjYwIiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI2NiIgaGVpZ2h0PSIzMiI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjZmZiMzZiIi8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjZjYwIi8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNjYiIGhlaWdodD0iMzIiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  210, 66, 32, '搜 索', 12);
-- 黄色-可爱
INSERT INTO search VALUES ('huang',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMDAiIGhlaWdodD0iMzAiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iI2ZmZTA2NiIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMTk5IiBoZWlnaHQ9IjI4IiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjZjViODAwIiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI2NCIgaGVpZ2h0PSIzMCI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjZmZlMDY2Ii8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjZjViODAwIi8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNjQiIGhlaWdodD0iMzAiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  200, 64, 30, '找一找', 10);
-- 绿色-健康
INSERT INTO search VALUES ('lv',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMjAiIGhlaWdodD0iMzQiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iIzdlZDU4ZiIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMjE5IiBoZWlnaHQ9IjMyIiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjMmU5ZTQ4IiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI3MiIgaGVpZ2h0PSIzNCI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjN2VkNThmIi8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjMmU5ZTQ4Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNzIiIGhlaWdodD0iMzQiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  220, 72, 34, '搜索', 10);
-- 蓝色-科技
INSERT INTO search VALUES ('lan',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMzAiIGhlaWdodD0iMzYiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iIzRmYzNmNyIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMjI5IiBoZWlnaHQ9IjM0IiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjMTU2NWMwIiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI4MCIgaGVpZ2h0PSIzNiI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjNGZjM2Y3Ii8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjMTU2NWMwIi8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iODAiIGhlaWdodD0iMzYiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  230, 80, 36, 'SEARCH', 12);
-- 黑色-通用
INSERT INTO search VALUES ('hei',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMTAiIGhlaWdodD0iMzIiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iIzU1NSIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMjA5IiBoZWlnaHQ9IjMwIiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjMjIyIiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI3MCIgaGVpZ2h0PSIzMiI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjNTU1Ii8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjMjIyIi8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNzAiIGhlaWdodD0iMzIiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  210, 70, 32, '搜索', 10);
-- 灰色-通用
INSERT INTO search VALUES ('hui',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSIyMDAiIGhlaWdodD0iMzIiPjxsaW5lYXJHcmFkaWVudCBpZD0iZyIgeDE9IjAiIHkxPSIwIiB4Mj0iMCIgeTI9IjEiPjxzdG9wIG9mZnNldD0iMCIgc3RvcC1jb2xvcj0iI2ZmZiIvPjxzdG9wIG9mZnNldD0iMSIgc3RvcC1jb2xvcj0iI2JiYiIgc3RvcC1vcGFjaXR5PSIwLjI1Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB4PSIxIiB5PSIxIiB3aWR0aD0iMTk5IiBoZWlnaHQ9IjMwIiByeD0iMiIgZmlsbD0idXJsKCNnKSIgc3Ryb2tlPSIjODg4IiBzdHJva2Utd2lkdGg9IjIiLz48L3N2Zz4=',
  'data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciIHdpZHRoPSI3MCIgaGVpZ2h0PSIzMiI+PGxpbmVhckdyYWRpZW50IGlkPSJnIiB4MT0iMCIgeTE9IjAiIHgyPSIwIiB5Mj0iMSI+PHN0b3Agb2Zmc2V0PSIwIiBzdG9wLWNvbG9yPSIjYmJiIi8+PHN0b3Agb2Zmc2V0PSIxIiBzdG9wLWNvbG9yPSIjODg4Ii8+PC9saW5lYXJHcmFkaWVudD48cmVjdCB3aWR0aD0iNzAiIGhlaWdodD0iMzIiIHJ4PSIyIiBmaWxsPSJ1cmwoI2cpIi8+PC9zdmc+',
  200, 70, 32, '搜索', 10);
-- 无图片
INSERT INTO search VALUES ('wu', 'none', 'none', 200, 70, 40, '搜索', 10);
