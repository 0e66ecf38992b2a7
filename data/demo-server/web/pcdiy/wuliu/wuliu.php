<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="UTF-8">
<title>物流信息</title>
<style>
body { margin: 0; font-family: "宋体", "WenQuanYi Micro Hei", sans-serif; background: #f2f7f2; color: #233; }
header { background: linear-gradient(#2e7d32, #1b5e20); color: #fff; padding: 18px 24px; }
header h1 { margin: 0; font-size: 24px; }
table { border-collapse: collapse; margin: 16px 24px; background: #fff; min-width: 600px; }
th, td { border: 1px solid #c8dcc8; padding: 8px 12px; text-align: left; }
th { background: #e3f0e3; }
p { margin: 0 24px; color: #555; }
</style>
</head>
<body>
<header><h1>物流中心</h1></header>
<table>
<tr><th>线路</th><th>发车时间</th><th>时效</th><th>提货点</th></tr>
<tr><td>广州 → 珠海</td><td>每日 10:00、16:00</td><td>当日到</td><td>珠海香洲货运站</td></tr>
<tr><td>广州 → 佛山</td><td>每日 09:30、14:30</td><td>当日到</td><td>佛山禅城物流园</td></tr>
<tr><td>广州 → 长沙</td><td>每日 18:00</td><td>次日到</td><td>长沙金霞物流园</td></tr>
<tr><td>广州 → 南宁</td><td>每日 17:00</td><td>次日到</td><td>南宁安吉货运站</td></tr>
</table>
<p>物流不送货上门，请凭提货单到站点自提；贵重货物请选择保价。</p>
</body>
</html>
