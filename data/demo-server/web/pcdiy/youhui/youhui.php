<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="UTF-8">
<title>同行活动</title>
<style>
body { margin: 0; font-family: "宋体", "WenQuanYi Micro Hei", sans-serif; background: #fff8f0; color: #332; }
header { background: linear-gradient(#e65100, #bf360c); color: #fff; padding: 18px 24px; }
header h1 { margin: 0; font-size: 24px; }
.cards { display: flex; gap: 16px; padding: 16px 24px; flex-wrap: wrap; }
.card { background: #fff; border: 1px solid #ffd8b0; border-radius: 8px; padding: 12px 16px; flex: 1 1 220px; }
.card h2 { margin: 0 0 8px; font-size: 17px; color: #bf360c; }
.tag { display: inline-block; background: #bf360c; color: #fff; border-radius: 3px; padding: 1px 6px; font-size: 12px; }
</style>
</head>
<body>
<header><h1>同行活动</h1></header>
<div class="cards">
<div class="card"><h2>整机批量返点 <span class="tag">本月</span></h2><p>同行一次拿整机满十台，每台返五十元，月底统一结算。</p></div>
<div class="card"><h2>显示器周末特惠</h2><p>周六、周日显示器、键鼠套装全场九折，数量有限，售完即止。</p></div>
<div class="card"><h2>新会员礼</h2><p>注册即为普通会员，累计进货满两万元自动升级银牌会员，享受会员加价优惠。</p></div>
</div>
</body>
</html>
